#pragma once
// The menu bar's window: the full screen width, MENU_BAR_HEIGHT high, at the
// bottom of the screen above other windows. Its buttons share the width
// equally, in resource order. A tap (down and up on the same enabled button,
// while the window the bar serves is enabled) on a drop-down button opens its
// popup above the bar; on another button it sends WM_COMMAND (the command,
// notification 0) to the bar's window, as a tool bar button does.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <cstddef>

LRESULT menuBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The button's rectangle on the screen.
RECT menuBarButtonRect(HWND bar, std::size_t index);
// As a tap on the button at `index` of `bar` would; FALSE when there is none,
// it is disabled, or the window the bar serves is.
BOOL pressMenuBarButton(HWND bar, std::size_t index);
// The bar at the bottom of the screen or null.
HWND visibleMenuBar();
