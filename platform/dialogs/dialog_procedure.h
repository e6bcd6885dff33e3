#pragma once
// The procedure a dialog hands its messages to before the dialog's own handling.

#include "platform/base/types.h"

// TRUE: handled, the answer is in DWLP_MSGRESULT (or the return value itself
// for WM_INITDIALOG and the WM_CTLCOLOR messages). FALSE: the dialog's own handling runs.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
