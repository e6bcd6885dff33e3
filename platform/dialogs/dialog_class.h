#pragma once
// The dialog window class, "#32770", and its default dialog handling.

#include "platform/base/types.h"

inline constexpr const WCHAR* DIALOG_CLASS_NAME = u"#32770";

// Registers the class unless it is registered; a window-system reset forgets it.
void registerDialogClass();
// What a dialog does with a message its procedure left (returned FALSE for).
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// How a dialog draws itself and shows in a snapshot.
// The paint pass: the dialog's background is the brush its procedure answers
// WM_CTLCOLORDLG with (the paint DC in wParam, the dialog in lParam), else the DC's background colour.
void paintDialog(HWND dialog);
// WM_DESCRIBE: adds the background colour of the last paint to the WindowSnapshot in lParam.
LRESULT describeDialog(HWND dialog, LPARAM snapshot);

// Where the focus goes in a dialog.
// Remembers the focus control in the dialog that holds the focus, so that it
// gets the focus back when that dialog is activated again.
void rememberDialogFocus();
// The remembered control if it is still there, else the first tab stop, else the dialog itself.
void restoreDialogFocus(HWND dialog);
// Gives `control` the focus, selecting all of an edit's text as the dialog manager does on a tab.
void focusDialogControl(HWND control);
