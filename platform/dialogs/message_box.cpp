/*
 * Turns a text, a caption and a button set into a modal dialog and returns the id of the button
 * that ended it. MessageBoxW picks the buttons and the answer a cancel stands for, then hands that
 * answer through the dialog's parameter to messageBoxProc. The procedure stores it at
 * WM_INITDIALOG, before any command can need it.
 */
#include "platform/dialogs/message_box.h"

#include "platform/dialogs/dialog_builder.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_box_template.h"
#include "platform/window/api.h"

#include <array>

namespace {

constexpr std::array<MessageBoxButton, 1> okButtons{{{IDOK, u"OK"}}};
constexpr std::array<MessageBoxButton, 2> yesNoButtons{{{IDYES, u"Yes"}, {IDNO, u"No"}}};

// The answer a box gives for Escape or a close request (IDCANCEL), kept in DWLP_USER.
INT_PTR cancelAnswerOf(HWND box) { return GetWindowLongPtrW(box, DWLP_USER); }

INT_PTR messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: SetWindowLongPtrW(box, DWLP_USER, lParam); return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // No button here has the id IDCANCEL, so it is swapped for the stored answer: IDNO in a
      // Yes/No box.
      if (id == IDCANCEL) return EndDialog(box, cancelAnswerOf(box));
      if (id == IDOK || id == IDYES || id == IDNO) return EndDialog(box, id);
      return FALSE;
    }
    default: return FALSE;
  }
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::span<const MessageBoxButton> buttons;
  LPARAM cancelAnswer = 0;
  switch (type & MB_TYPEMASK) {
    case MB_OK:
      buttons = okButtons;
      cancelAnswer = IDOK;
      break;
    case MB_YESNO:
      buttons = yesNoButtons;
      cancelAnswer = IDNO;
      break;
    default: return 0;
  }
  DialogTemplate box = messageBoxTemplate(text ? text : u"", caption ? caption : u"Error", buttons);
  INT_PTR answer = runParsedDialog(box, nullptr, owner, &messageBoxProc, cancelAnswer);
  // Both -1 (not created) and 0 (closed without EndDialog) become 0; button ids are positive.
  return answer > 0 ? static_cast<int>(answer) : 0;
}
