#pragma once
// A decoded picture (an icon or a bitmap), ready for a screen to draw.

#include <vector>

#include "platform/resources/rgba.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row by row from the top

  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
