#pragma once
// The procedure every window of a class hands its messages to.

#include "platform/base/types.h"

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
