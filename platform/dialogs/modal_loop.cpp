#include "platform/dialogs/dialog_builder.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/window/api.h"

namespace {

bool hasEnded(HWND dialog) {
  DialogState* state = dialogStateOf(dialog);
  return !state || state->ended || !IsWindow(dialog);
}

// Every message of the thread goes on being dispatched; a WM_QUIT ends the
// loop and is posted again for the loops outside.
void runLoop(HWND dialog) {
  MSG message;
  while (!hasEnded(dialog)) {
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    if (!IsDialogMessageW(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// The owner gets activation back when the dialog had it (or, gone already,
// left no window active) and the owner can take it.
void closeDialog(HWND dialog, HWND owner, bool reenableOwner) {
  HWND active = GetForegroundWindow();
  bool wasActive = active == dialog || (!active && !IsWindow(dialog));
  if (reenableOwner) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  if (wasActive && IsWindow(owner) && IsWindowVisible(owner) && !IsIconic(owner) && IsWindowEnabled(owner))
    SetForegroundWindow(owner);
}

}  // namespace

INT_PTR runParsedDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner, DLGPROC procedure,
                        LPARAM parameter) {
  HWND ownerTop = topLevelOf(owner);
  HWND dialog = buildDialog(dialogTemplate, instance, ownerTop, procedure, parameter, true);
  if (!dialog) return -1;
  bool disabledOwner = ownerTop && IsWindowEnabled(ownerTop) && !hasEnded(dialog);
  if (disabledOwner) EnableWindow(ownerTop, FALSE);
  if (!hasEnded(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
  runLoop(dialog);
  DialogState* state = dialogStateOf(dialog);
  INT_PTR result = state && state->ended ? state->result : 0;
  closeDialog(dialog, ownerTop, disabledOwner);
  forgetDialogState(dialog);
  return result;
}
