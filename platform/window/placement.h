#pragma once
// Moving and sizing a window, internal to the window system.

#include "platform/window/window.h"

// Gives the window `rect` (in its parent's client coordinates) and sends
// WM_SIZE if the size changed and WM_MOVE if the position did. Repaints the
// window when `repaint`, and when its class redraws on that change of size.
void place(Window& window, RECT rect, bool repaint);
// WM_SIZE with the client size, and WM_MOVE with the client area's position.
void sendSize(HWND window, const RECT& rect);
void sendMove(HWND window, const RECT& rect);
// Two coordinates as a message carries them, 16 signed bits each.
LPARAM packPoint(LONG x, LONG y);
