#pragma once
// What a device context holds between calls: the colours and mode text is
// drawn with and the selected objects. Nothing is rendered; a control reads
// these back to know how it was asked to draw.

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

struct DeviceContext {
  COLORREF backgroundColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);
  int backgroundMode = OPAQUE;
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
};
