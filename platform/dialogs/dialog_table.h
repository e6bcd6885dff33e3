#pragma once
// The dialogs alive, by handle; internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_state.h"

// nullptr for a window that is not a dialog. A modal dialog's state outlives
// its window until its loop has read the result.
DialogState* dialogStateOf(HWND dialog);
// Also forgets modeless dialogs whose windows went without a WM_DESTROY (a reset in tests).
DialogState& addDialogState(HWND dialog);
// At WM_DESTROY: deletes the dialog's font; forgets a modeless dialog.
void dialogDestroyed(HWND dialog);
void forgetDialogState(HWND dialog);
// The innermost dialog that `window` is, or lies in; null for none.
HWND dialogContaining(HWND window);
