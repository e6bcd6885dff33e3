#pragma once
// Building a dialog window and its controls, and running it; internal to platform/dialogs.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/resources/dialog_template.h"
#include "platform/window/geometry.h"

// Creates the dialog hidden, with its controls and font, and sends
// WM_INITDIALOG; a modal dialog is never a child. Registers the dialog class
// and the control classes first, which a window-system reset forgets. Null when the dialog or a
// control can't be made (unless DS_NOFAILCREATE) or it went during set-up.
HWND buildDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                 LPARAM parameter, bool modal);

// Where a new dialog goes, in pixels.
// A child's place is in its parent's client area. A popup is centred on the
// work area with DS_CENTER, on the screen with DS_ABSALIGN or without an
// owner, else placed from its owner's client area.
RECT dialogRect(const DialogPlacement& placement, DWORD style, const DialogBaseUnits& units, HWND parent);

// Dialogs from a parsed template, for dialogs built in code (the message box)
// and templates made in memory. The template-pointer functions of dialogs.h
// parse the resource and come here.
// As CreateDialogIndirectParamW.
HWND createParsedDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                        LPARAM parameter);
// As DialogBoxIndirectParamW.
INT_PTR runParsedDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner, DLGPROC procedure,
                        LPARAM parameter);
