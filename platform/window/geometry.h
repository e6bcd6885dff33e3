#pragma once
// A rectangle in pixels; right and bottom lie just outside it.

#include "platform/base/types.h"

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;

  friend bool operator==(const RECT&, const RECT&) = default;
};

// A point in pixels.
struct POINT {
  LONG x;
  LONG y;
};

// Where a tap on the rectangle lands.
inline POINT centreOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
