#pragma once
// The shell's part of a screen snapshot: the top bar's title and tray, the
// menu bar on the screen and the open popup menu's levels.

#include "platform/screen/screen_snapshot.h"

void describeShell(ScreenSnapshot& snapshot);
