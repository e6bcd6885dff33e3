#pragma once
// The screen position of a pointer message sent to `window` (client coordinates in lParam).

#include "platform/base/types.h"
#include "platform/window/point.h"

POINT screenPointOf(HWND window, LPARAM lParam);
