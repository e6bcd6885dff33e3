#pragma once
// The delay dialog: sets the delay of both lists to a value from 0 to 9999 ms.

#include "platform/base/types.h"

INT_PTR DelayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyDelay();
