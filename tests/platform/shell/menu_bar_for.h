#pragma once
// A menu bar for `window` from menu bar resource `resource` of `module`, as
// the program asks for one; null when SHCreateMenuBar fails.

#include "platform/base/types.h"

HWND menuBarFor(HWND window, HINSTANCE module, UINT resource);
