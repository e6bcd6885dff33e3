#pragma once
// Window texts, through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH so that a
// window procedure can answer them itself. Lengths count UTF-16 code units.

#include "platform/base/types.h"

BOOL SetWindowTextW(HWND window, LPCWSTR text);
// Copies at most size - 1 units and a terminating zero; returns the units copied.
int GetWindowTextW(HWND window, LPWSTR buffer, int size);
int GetWindowTextLengthW(HWND window);
BOOL SetDlgItemTextW(HWND parent, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND parent, int id, LPWSTR buffer, int size);
