#pragma once
// Which window gets the pointer. For the program's user-interface thread only.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

// WM_LBUTTONDOWN: wParam.
inline constexpr WPARAM MK_LBUTTON = 0x0001;

// Pointer messages go to the capturing window until it is released.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
// The deepest visible enabled window at a screen point; a disabled top-level
// window answers for itself. Minimised windows are behind everything.
HWND WindowFromPoint(POINT point);
