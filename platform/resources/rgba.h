#pragma once
// One pixel of a decoded image; alpha 0 is transparent, 255 opaque.

#include "platform/base/types.h"

struct Rgba {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
  BYTE alpha = 0;

  bool operator==(const Rgba&) const = default;
};
