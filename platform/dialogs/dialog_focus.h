#pragma once
// Where the focus goes in a dialog; internal to platform/dialogs.

#include "platform/base/types.h"

// Remembers the focus control in the dialog that holds the focus, so that it
// gets the focus back when that dialog is activated again.
void rememberDialogFocus();
// The remembered control if it is still there, else the first tab stop, else the dialog itself.
void restoreDialogFocus(HWND dialog);
// Gives `control` the focus, selecting all of an edit's text as the dialog manager does on a tab.
void focusDialogControl(HWND control);
