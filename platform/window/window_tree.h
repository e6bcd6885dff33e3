#pragma once
// Walking the window tree. Internal to the window system.

#include "platform/window/point.h"
#include "platform/window/window.h"

#include <vector>

// The window itself when it is top-level, else its top-level ancestor.
Window* topLevelOf(Window& window);
// True when `candidate` is `root` or lies below it.
bool isWithin(HWND root, HWND candidate);
// Where the window's client area starts on the screen.
POINT screenOrigin(const Window& window);
// The list the window is ordered in among its siblings, topmost first.
std::vector<HWND>& siblingsOf(const Window& window);
void bringToTop(const Window& window);
void sendToBottom(const Window& window);
