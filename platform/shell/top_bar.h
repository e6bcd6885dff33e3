#pragma once
// The top bar's window: the full screen width, TOP_BAR_HEIGHT high, above
// every other window. It shows the foreground window's title, the tray and,
// at its right end, the caption's OK button (caption_ok.h); taps on it reach
// those two. It also holds the soft keys (hot keys): the
// left one presses the shown menu bar's first button, the right one its
// second; either closes an open popup menu instead. And it carries out
// rotations asked for from other threads.

#include "platform/base/types.h"

// Private to the top bar's class.
inline constexpr UINT WM_SHELL_ROTATE = 0x0400 + 1;

// After the top bar's window is made.
void takeSoftKeys(HWND topBar);
LRESULT topBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
