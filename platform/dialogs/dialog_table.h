#pragma once
// The dialogs alive, by handle; internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/gdi/gdi_object.h"

#include <optional>

// What the dialog manager keeps about one dialog.
struct DialogState {
  DialogBaseUnits units;
  HFONT font = nullptr;  // made from the template's font, deleted with the dialog
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  WORD defaultId = 0;                  // set by DM_SETDEFID; 0 leaves it to the default push button
  HWND focus = nullptr;                // the control that gets the focus back when the dialog is activated
  std::optional<COLORREF> background;  // unknown until the first paint
};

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
