/*
 * Gives a dialog its keyboard handling. IsDialogMessageW accepts messages for the dialog and its
 * descendants, asks the target through WM_GETDLGCODE which keys it wants, and turns the remaining
 * Tab, Enter and Escape presses into focus moves or WM_COMMAND. A key used this way is never
 * translated, so no WM_CHAR follows it.
 */
#include "platform/base/virtual_keys.h"
#include "platform/controls/button.h"
#include "platform/controls/dialog_codes.h"
#include "platform/dialogs/dialog_class.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/keyboard/accelerators.h"
#include "platform/window/api.h"

namespace {

bool isInside(HWND dialog, HWND window) {
  for (HWND current = window; current; current = GetParent(current)) {
    if (current == dialog) return true;
    // GetParent answers the owner for a popup, so the walk stops at the first window that is not a
    // child. Otherwise a popup owned by the dialog would count as inside it.
    if (!(GetWindowLongPtrW(current, GWL_STYLE) & WS_CHILD)) return false;
  }
  return false;
}

void dispatch(const MSG* message) {
  TranslateMessage(message);
  DispatchMessageW(message);
}

// A button's click as the dialog's procedure sees it; nothing
// when the control with that id is there but disabled.
void sendClick(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // An id without a control still sends the command, with a null lParam, so Escape also reaches
  // dialogs that have no cancel button.
  if (control && !IsWindowEnabled(control)) return;
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default push button, else IDOK.
int enterCommand(HWND dialog, HWND target, LRESULT code) {
  if (target != dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return GetDlgCtrlID(target);
  auto defaultId = static_cast<DWORD>(SendMessageW(dialog, DM_GETDEFID, 0, 0));
  // The high word tells a real answer from none: without DC_HASDEFID there the low word is no id
  // and Enter means IDOK.
  return HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
}

bool handleKey(HWND dialog, const MSG* message, LRESULT code) {
  switch (message->wParam) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      // When the dialog itself has the key there is no control to start from, and null begins at
      // the end of the order that the direction calls for.
      HWND from = message->hwnd == dialog ? nullptr : message->hwnd;
      if (HWND next = GetNextDlgTabItem(dialog, from, GetKeyState(VK_SHIFT) < 0)) focusDialogControl(next);
      return true;
    }
    case VK_RETURN: sendClick(dialog, enterCommand(dialog, message->hwnd, code)); return true;
    case VK_ESCAPE: sendClick(dialog, IDCANCEL); return true;
    default: return false;
  }
}

}  // namespace

BOOL IsDialogMessageW(HWND dialog, MSG* message) {
  if (!message || !IsWindow(dialog) || !isInside(dialog, message->hwnd)) return FALSE;
  if (message->message == WM_KEYDOWN) {
    LRESULT code = SendMessageW(message->hwnd, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message));
    // DLGC_WANTMESSAGE lets the control keep the key, Escape included; it is then dispatched like
    // other messages.
    if (!(code & DLGC_WANTMESSAGE) && handleKey(dialog, message, code)) return TRUE;
  }
  dispatch(message);
  return TRUE;
}
