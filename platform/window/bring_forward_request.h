#pragma once
// Posted by the window system to itself when another process asks that a
// window be brought forward: DispatchMessageW does it on the program's
// thread, and no window procedure sees the message. wParam 1: with the
// window's owned windows.

#include "platform/base/types.h"

inline constexpr UINT WM_BRING_FORWARD_REQUEST = 0x03F1;  // next to WM_DESCRIBE, the other private one
