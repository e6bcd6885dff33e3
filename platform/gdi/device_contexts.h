#pragma once
// Device contexts by handle. A window's paint pass hands out its handle value
// as the HDC; any non-null HDC gets a fresh context on first use. For the
// program's user-interface thread only.

#include "platform/base/types.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Each returns the previous value; CLR_INVALID (or 0) for a null HDC.
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// Selects a font or a brush and returns the one of the same kind selected
// before; null for an object that is neither.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// For whoever draws: starts a context afresh (default colours, nothing
// selected) and reads it back; forgetting it ends its use.
void beginDeviceContext(HDC dc);
DeviceContext deviceContextOf(HDC dc);
void endDeviceContext(HDC dc);

// A device context for drawing into a window outside its paint pass. Like the
// one BeginPaint hands out, it carries the window's handle value; it starts
// with the default colours and ends at ReleaseDC.
// Null for a window that does not exist.
HDC GetDC(HWND window);
// 1 when the context was released, 0 when it was not this window's.
int ReleaseDC(HWND window, HDC dc);
