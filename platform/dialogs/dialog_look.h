#pragma once
// How a dialog draws itself and shows in a snapshot; internal to platform/dialogs.

#include "platform/base/types.h"

// The paint pass: the dialog's background is the brush its procedure answers
// WM_CTLCOLORDLG with (the paint DC in wParam, the dialog in lParam), else the DC's background colour.
void paintDialog(HWND dialog);
// WM_DESCRIBE: adds the background colour of the last paint to the WindowSnapshot in lParam.
LRESULT describeDialog(HWND dialog, LPARAM snapshot);
