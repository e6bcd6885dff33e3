#pragma once
// The about template's procedure: the main panel and the about box alike.

#include "platform/base/types.h"

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
