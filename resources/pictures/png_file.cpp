#include "png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> shrunkRgba(const Canvas& canvas, int oversampling, int width, int height) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const int samples = oversampling * oversampling;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int painted = 0, red = 0, green = 0, blue = 0;
      for (int sy = y * oversampling; sy < (y + 1) * oversampling; ++sy) {
        for (int sx = x * oversampling; sx < (x + 1) * oversampling; ++sx) {
          const auto at =
              static_cast<std::size_t>(sy) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(sx);
          if (!canvas.painted[at]) continue;
          ++painted;
          red += canvas.pixels[at].red;
          green += canvas.pixels[at].green;
          blue += canvas.pixels[at].blue;
        }
      }
      const auto mean = [painted](int sum) {
        return static_cast<std::uint8_t>(painted ? (sum + painted / 2) / painted : 0);
      };
      rgba.insert(rgba.end(), {mean(red), mean(green), mean(blue),
                               static_cast<std::uint8_t>((painted * 255 + samples / 2) / samples)});
    }
  }
  return rgba;
}

}  // namespace

bool writePng(const std::string& path, const Canvas& canvas, int oversampling) {
  const int width = canvas.width / oversampling;
  const int height = canvas.height / oversampling;
  const std::vector<std::uint8_t> rgba = shrunkRgba(canvas, oversampling, width, height);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The row stride of 0 tells libpng that the rows are packed without gaps.
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}
