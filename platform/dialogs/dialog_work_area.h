#pragma once
// Where DS_CENTER centres a dialog. The whole screen, until the shell sets a
// source that leaves room for its bars. For the user-interface thread only.

#include "platform/window/rect.h"

using DialogWorkAreaSource = RECT (*)();

// Null goes back to the whole screen.
void setDialogWorkAreaSource(DialogWorkAreaSource source);
RECT dialogWorkArea();
