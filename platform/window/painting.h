#pragma once
// Invalid regions and the paint pass. A window is invalid after creation,
// after being shown and after InvalidateRect; WM_PAINT comes for invalid
// visible windows when nothing else waits. For the user-interface thread only.
//
// Nothing is drawn here: the device context BeginPaint hands out carries the
// window's handle value, for a drawing layer to map back.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

// Filled by BeginPaint: where to draw and which part needs it.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A null rect invalidates the whole client area; a null window every window.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Sends WM_PAINT at once if the window is invalid and visible.
BOOL UpdateWindow(HWND window);
