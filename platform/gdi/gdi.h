#pragma once
// Drawing objects as the program uses them: solid brushes, fonts, the stock
// white brush, and device contexts (SetBkColor and friends, GetDC).

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi_object.h"

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;

HGDIOBJ GetStockObject(int index);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirectW(const LOGFONTW* description);
// Stock objects are never deleted; deleting one, or an unknown handle, fails.
BOOL DeleteObject(HGDIOBJ object);
// Whether a handle is a live brush (stock brushes included) or a live font.
bool isBrush(HGDIOBJ object);
bool isFont(HGDIOBJ object);
// How many brushes and fonts the program has created and not deleted.
int liveGdiObjectCount();
