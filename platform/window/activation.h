#pragma once
// Which top-level window is active. Internal to the window system.

#include "platform/base/types.h"

// Makes `window` (top-level, or null) the active window: WM_ACTIVATE goes to
// the one losing activation, the focus leaves it, then WM_ACTIVATE goes to the
// one gaining it, which comes to the top.
void activate(HWND window);
// When `leaving` is active, activates the topmost other window that can be.
void activateAnotherThan(HWND leaving);
