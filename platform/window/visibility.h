#pragma once
// Showing and hiding a window without announcing it, internal to the window system.

#include "platform/window/window.h"

// Visible, and invalid so that it is painted.
void markShown(Window& window);
// Invisible; the focus leaves it, and so does activation if it is top-level.
void markHidden(Window& window);
