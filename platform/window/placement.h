#pragma once
// Moving and sizing a window, internal to the window system.

#include "platform/window/window.h"

// Gives the window `rect` (in its parent's client coordinates) and sends
// WM_SIZE if the size changed and WM_MOVE if the position did. Repaints the
// window when `repaint`, and when its class redraws on that change of size.
void place(Window& window, RECT rect, bool repaint);
