#pragma once
// A device context for drawing into a window outside its paint pass. Like the
// one BeginPaint hands out, it carries the window's handle value; it starts
// with the default colours and ends at ReleaseDC.

#include "platform/base/types.h"

// Null for a window that does not exist.
HDC GetDC(HWND window);
// 1 when the context was released, 0 when it was not this window's.
int ReleaseDC(HWND window, HDC dc);
