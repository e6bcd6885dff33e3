#pragma once
// A point in pixels.

#include "platform/base/types.h"

struct POINT {
  LONG x;
  LONG y;
};
