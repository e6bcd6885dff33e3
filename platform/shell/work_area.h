#pragma once
// The part of the screen left to programs: below the top bar and, while any
// menu bar exists, above the menu bar. In screen coordinates.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <vector>

inline constexpr UINT SPI_GETWORKAREA = 0x0030;

RECT workArea();
// SPI_GETWORKAREA fills the RECT at `value`; other actions fail.
BOOL SystemParametersInfoW(UINT action, UINT parameter, void* value, UINT flags);

// Windows the shell keeps sized to the work area. Internal to the shell.
// Gives the window the work area (in its parent's coordinates for a child).
void fitToWorkArea(HWND window);
// Remembers the window so that a rotation fits it again.
void keepFullScreen(HWND window);
// The live ones, in the order they were kept.
std::vector<HWND> fullScreenWindows();
