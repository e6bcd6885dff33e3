#pragma once
// Building a dialog window and its controls; internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_procedure.h"
#include "platform/resources/dialog_template.h"

// Creates the dialog hidden, with its controls and font, and sends
// WM_INITDIALOG; a modal dialog is never a child. Registers the dialog class
// and the control classes first, which a window-system reset forgets. Null when the dialog or a
// control can't be made (unless DS_NOFAILCREATE) or it went during set-up.
HWND buildDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                 LPARAM parameter, bool modal);
