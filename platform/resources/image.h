#pragma once
// A decoded picture (an icon or a bitmap), ready for a screen to draw.

#include "platform/base/types.h"

#include <vector>

// One pixel of a decoded image; alpha 0 is transparent, 255 opaque.
struct Rgba {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
  BYTE alpha = 0;

  bool operator==(const Rgba&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row by row from the top

  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What an HBITMAP points at: the decoded bitmap image.
struct HBITMAPObject {
  Image image;
};

// What an HICON points at: the decoded icon image.
struct HICONObject {
  Image image;
};
