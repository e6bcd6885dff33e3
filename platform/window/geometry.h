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
