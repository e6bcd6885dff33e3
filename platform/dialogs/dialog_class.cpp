/*
 * Gives dialog windows their behaviour: messages go first to the program's dialog procedure, and
 * those it declines get the default handling of focus, closing, the default button and painting.
 * The procedure is kept in the window's extra bytes, while font, default button id and the like
 * are in a DialogState found by window handle. A window without that state is treated as an
 * ordinary one. The class must be registered before a dialog is created from it.
 */
#include "platform/dialogs/dialog_class.h"

#include "platform/controls/button.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screen/describing_classes.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

#include <vector>

namespace {

// Messages whose answer is the procedure's return value itself, not DWLP_MSGRESULT.
bool answersDirectly(UINT message) {
  // For WM_INITDIALOG the value says whether the first tab stop gets the focus; for the colour
  // messages it is the brush to paint with.
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return true;
    default: return false;
  }
}

// The first child that says it is a default push button.
WORD defaultButtonId(HWND dialog) {
  Window* record = findWindow(dialog);
  if (!record) return 0;
  // A copy, because the messages sent below may run code that adds or removes children while the
  // loop is going.
  std::vector<HWND> children = record->children;
  for (HWND control : children)
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
      return static_cast<WORD>(GetDlgCtrlID(control));
  return 0;
}

// The old default push button becomes a plain one and the new one, if a push button, the default.
void setDefaultButton(HWND dialog, DialogState& state, WORD id) {
  // Has to be worked out before the new id is stored. An id of 0 means none was set yet, so the
  // controls themselves are asked.
  WORD previous = state.defaultId ? state.defaultId : defaultButtonId(dialog);
  state.defaultId = id;
  HWND old = previous != id ? GetDlgItem(dialog, previous) : nullptr;
  if (old && (SendMessageW(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
    SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  HWND next = GetDlgItem(dialog, id);
  // Only a push button that is not the default answers with this flag. For any other control the
  // id is still recorded, but no style changes.
  if (next && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
    SendMessageW(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

LRESULT dialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // A snapshot is the window system's business: the program's procedure never sees it.
  if (message == WM_DESCRIBE) return describeDialog(dialog, lParam);
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  if (procedure) {
    // Cleared before each call, so a procedure that returns nonzero without setting a result
    // answers 0 and not what an earlier message left.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    if (INT_PTR handled = procedure(dialog, message, wParam, lParam))
      return answersDirectly(message) ? handled : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
  }
  return DefDlgProcW(dialog, message, wParam, lParam);
}

}  // namespace

void registerDialogClass() {
  WNDCLASSW dialogClass{};
  dialogClass.lpfnWndProc = &dialogWindowProc;
  // The bytes up to DWLP_USER hold the message result and the procedure; one more pointer is for
  // the program. With 8-byte pointers that is 16 + 8 = 24.
  dialogClass.cbWndExtra = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
  dialogClass.lpszClassName = DIALOG_CLASS_NAME;
  RegisterClassW(&dialogClass);
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = dialogStateOf(dialog);
  if (!state) return DefWindowProcW(dialog, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE)
        rememberDialogFocus();
      else
        restoreDialogFocus(dialog);
      return 0;
    case WM_SETFOCUS: restoreDialogFocus(dialog); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case WM_CLOSE: {
      // A close request is the cancel button's click, unless that button is disabled.
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // A dialog with no cancel button still gets the command, with a null control handle. It is
      // posted, so the procedure handles it after WM_CLOSE has returned.
      if (!cancel || IsWindowEnabled(cancel))
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // A nonzero lParam means wParam is the control itself; otherwise wParam picks the direction
      // from the focused control, zero for the next tab stop and nonzero for the previous.
      HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
      if (target) focusDialogControl(target);
      return 0;
    }
    case DM_GETDEFID: {
      WORD id = state->defaultId ? state->defaultId : defaultButtonId(dialog);
      // The id is in the low word and DC_HASDEFID in the high one; plain 0 says there is no
      // default button.
      return id ? static_cast<LRESULT>(MAKELONG(id, DC_HASDEFID)) : 0;
    }
    case DM_SETDEFID: setDefaultButton(dialog, *state, static_cast<WORD>(wParam)); return TRUE;
    case WM_PAINT: paintDialog(dialog); return 0;
    case WM_DESTROY: dialogDestroyed(dialog); return 0;
    default: return DefWindowProcW(dialog, message, wParam, lParam);
  }
}
