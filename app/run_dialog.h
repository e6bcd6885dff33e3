#pragma once
// Every dialog is run from its template in the program's resources.

#include "platform/base/types.h"
#include "platform/dialogs/api.h"

// Modal; the result is the dialog's, or -1 when the template can't be had.
INT_PTR runDialog(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter);
// Modeless; null when the template can't be had.
HWND createPanel(int templateId, HWND parent, DLGPROC procedure, LPARAM parameter);
