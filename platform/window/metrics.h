#pragma once
// The screen's size. It is a property of the device, so the simulated phone
// can turn it; safe from any thread.

#include "platform/window/geometry.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

inline constexpr int DEFAULT_SCREEN_WIDTH = 480;
inline constexpr int DEFAULT_SCREEN_HEIGHT = 640;

int GetSystemMetrics(int index);
void setScreenSize(int width, int height);

// Where a top-level window asking for CW_USEDEFAULT goes: the whole screen,
// unless the shell keeps part of it for itself (its top bar).
using DefaultWindowArea = RECT (*)();

// Null goes back to the whole screen.
void setDefaultWindowArea(DefaultWindowArea area);
RECT defaultWindowArea();
