#include "device/qt/shared_images.h"

#include <map>

namespace {

struct Converted {
  std::weak_ptr<const Image> picture;
  QImage image;
};

QImage converted(const Image& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& pixel = picture.at(x, y);
      row[x] = qRgba(pixel.red, pixel.green, pixel.blue, pixel.alpha);
    }
  }
  return image;
}

}  // namespace

QImage imageOf(const std::shared_ptr<const Image>& picture) {
  if (!picture) return {};
  static std::map<const Image*, Converted> cache;
  auto found = cache.find(picture.get());
  // An address may come again for another picture once the first is gone.
  if (found != cache.end() && found->second.picture.lock() == picture) return found->second.image;
  std::erase_if(cache, [](const auto& entry) { return entry.second.picture.expired(); });
  QImage image = converted(*picture);
  cache[picture.get()] = Converted{picture, image};
  return image;
}
