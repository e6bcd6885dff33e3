#pragma once
// A decoded picture (an icon or a bitmap), ready for a screen to draw.

#include <memory>
#include <optional>
#include <vector>

#include "platform/resources/rgba.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row by row from the top

  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A decoded image made immutable to be shared (by a handle and the snapshots
// showing it); nullopt stays nullopt.
inline std::optional<std::shared_ptr<const Image>> shared(std::optional<Image> decoded) {
  if (!decoded) return std::nullopt;
  return std::make_shared<const Image>(std::move(*decoded));
}
