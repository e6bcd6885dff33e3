#pragma once
// Invalid areas, internal to the window system.

#include "platform/window/message_filter.h"
#include "platform/window/window.h"

// Adds `area` (client coordinates; null for the whole client area) to the window's invalid area.
void invalidate(Window& window, const RECT* area, bool erase);
// The first invalid visible window the filter matches, parents before their
// children, topmost first; nullptr when none.
Window* windowToPaint(const MessageFilter& filter);
