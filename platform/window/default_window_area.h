#pragma once
// Where a top-level window asking for CW_USEDEFAULT goes: the whole screen,
// unless the shell keeps part of it for itself (its top bar).

#include "platform/window/rect.h"

using DefaultWindowArea = RECT (*)();

// Null goes back to the whole screen.
void setDefaultWindowArea(DefaultWindowArea area);
RECT defaultWindowArea();
