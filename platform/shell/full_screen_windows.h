#pragma once
// Windows the shell keeps sized to the work area. Internal to the shell.

#include "platform/base/types.h"

#include <vector>

// Gives the window the work area (in its parent's coordinates for a child).
void fitToWorkArea(HWND window);
// Remembers the window so that a rotation fits it again.
void keepFullScreen(HWND window);
// The live ones, in the order they were kept.
std::vector<HWND> fullScreenWindows();
