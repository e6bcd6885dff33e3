#pragma once
// A decoded picture (an icon or a bitmap), ready for a screen to draw.

#include "platform/base/types.h"

#include <memory>
#include <optional>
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

// A decoded image made immutable to be shared (by a handle and the snapshots
// showing it); nullopt stays nullopt.
inline std::optional<std::shared_ptr<const Image>> shared(std::optional<Image> decoded) {
  if (!decoded) return std::nullopt;
  return std::make_shared<const Image>(std::move(*decoded));
}

// What an HBITMAP points at: the decoded bitmap image, immutable and shared
// with the snapshots that show it.
struct HBITMAPObject {
  std::shared_ptr<const Image> image;
};

// What an HICON points at: the decoded icon image, immutable and shared with
// the snapshots that show it.
struct HICONObject {
  std::shared_ptr<const Image> image;
};
