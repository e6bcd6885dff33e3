#pragma once
// Where a popup menu's items stand: one line each, separators thinner.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

int popupWidth(HMENU menu);
int popupHeight(HMENU menu);
// The item's rectangle for a popup whose top-left corner is `origin`.
RECT menuItemRect(HMENU menu, int position, POINT origin);
// The item under `point`, or -1.
int menuItemAt(HMENU menu, POINT origin, POINT point);
bool rectContains(const RECT& rect, POINT point);

// The screen position of a pointer message sent to `window` (client coordinates in lParam).
POINT screenPointOf(HWND window, LPARAM lParam);
