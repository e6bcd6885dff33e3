#pragma once
// The top bar's window: the full screen width, TOP_BAR_HEIGHT high, above
// every other window. It shows the foreground window's title and the tray;
// taps on it reach the tray.

#include "platform/base/types.h"

LRESULT topBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
