#pragma once
// Dialogs from a parsed template, for dialogs built in code (the message box)
// and templates made in memory. The template-pointer functions of dialogs.h
// parse the resource and come here.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_procedure.h"
#include "platform/resources/dialog_template.h"

// As CreateDialogIndirectParamW.
HWND createDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                  LPARAM parameter);
// As DialogBoxIndirectParamW.
INT_PTR runDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner, DLGPROC procedure,
                  LPARAM parameter);
