#include "platform/resources/icons.h"
#include "platform/resources/byte_reader.h"
#include "platform/resources/dib_decoder.h"
#include "platform/resources/module_cache.h"
#include "platform/resources/module_object.h"
#include "platform/resources/resource_module.h"

#include <cstdlib>

namespace {

constexpr WORD kIconGroupType = 1;
constexpr int kStandardIconSize = 32;

}  // namespace

std::optional<WORD> chooseGroupIcon(std::span<const BYTE> group) {
  ByteReader reader(group);
  reader.word();  // reserved
  const WORD type = reader.word();
  const WORD count = reader.word();
  if (!reader.ok() || type != kIconGroupType || count == 0) return std::nullopt;
  std::optional<WORD> best;
  int bestDistance = 0;
  WORD bestBitCount = 0;
  for (WORD index = 0; index < count; ++index) {
    const BYTE storedWidth = reader.byte();
    reader.take(5);  // height, colour count, reserved, planes
    const WORD bitCount = reader.word();
    reader.dword();  // bytes in the image
    const WORD iconId = reader.word();
    if (!reader.ok()) return std::nullopt;
    // The width is stored in one byte, so 256 is written as 0.
    const int width = storedWidth == 0 ? 256 : storedWidth;
    const int distance = std::abs(width - kStandardIconSize);
    // Widths 16, 32 and 48 lie 16, 0 and 16 away, so 32 wins. Of two images equal in distance and
    // depth the earlier one stays.
    if (!best || distance < bestDistance || (distance == bestDistance && bitCount > bestBitCount)) {
      best = iconId;
      bestDistance = distance;
      bestBitCount = bitCount;
    }
  }
  return best;
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name) {
  if (module == nullptr) return nullptr;
  return sharedResourceObject(
      module->icons, FindResourceW(module, name, RT_GROUP_ICON),
      [module](std::span<const BYTE> group) -> std::optional<std::shared_ptr<const Image>> {
        const std::optional<WORD> iconId = chooseGroupIcon(group);
        if (!iconId) return std::nullopt;
        return shared(decodeIconImage(findResourceBytes(module, MAKEINTRESOURCEW(*iconId), RT_ICON)));
      });
}

int iconResourceId(HICON icon, HINSTANCE module) {
  if (!icon || !module) return 0;
  // An icon whose group is named by text has no number, so the search passes over it and ends in
  // 0.
  for (const auto& [resource, loaded] : module->icons)
    if (loaded.get() == icon && resource->name.id) return *resource->name.id;
  return 0;
}
