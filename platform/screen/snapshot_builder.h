#pragma once
// The screen as it stands, built on the program's thread: top-level windows
// topmost first with their children, the top bar title, then what the
// contributors add.

#include "platform/screen/screen_snapshot.h"

// The result's sequence is 0; publishing numbers it.
ScreenSnapshot buildSnapshot();
