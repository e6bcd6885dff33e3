#pragma once
// The shell's part of a screen snapshot: the tray, the menu bar on the screen
// and the open popup menu's levels. The shell adds it to every snapshot once
// it has started (a snapshot contributor); the title is the builder's. The
// shell's own windows leave the snapshot's window list: these records show them.

#include "platform/screen/screen_snapshot.h"

void describeShell(ScreenSnapshot& snapshot);
