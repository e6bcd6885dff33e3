/*
 * Hands out brush and font handles that are the addresses of the objects themselves. Created
 * objects are owned by two maps keyed by that address, so erasing an entry frees the object; the
 * stock brushes are statics outside the maps. The kind checks compare addresses without reading
 * through the handle.
 */
#include "platform/gdi/gdi.h"

#include <memory>
#include <unordered_map>

namespace {

HBRUSHObject whiteBrush{RGB(255, 255, 255)};
HBRUSHObject blackBrush{RGB(0, 0, 0)};

// Objects the program created, by handle. Used on the program's thread only.
struct Created {
  std::unordered_map<HGDIOBJ, std::unique_ptr<HBRUSHObject>> brushes;
  std::unordered_map<HGDIOBJ, std::unique_ptr<HFONTObject>> fonts;
};

Created& created() {
  static Created objects;
  return objects;
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: return &whiteBrush;
    case BLACK_BRUSH: return &blackBrush;
    default: return nullptr;
  }
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto brush = std::make_unique<HBRUSHObject>(HBRUSHObject{color});
  // Taken before the move below leaves the unique_ptr empty.
  HBRUSH handle = brush.get();
  created().brushes.emplace(handle, std::move(brush));
  return handle;
}

HFONT CreateFontIndirectW(const LOGFONTW* description) {
  if (!description) return nullptr;
  auto font = std::make_unique<HFONTObject>(HFONTObject{*description});
  HFONT handle = font.get();
  created().fonts.emplace(handle, std::move(font));
  return handle;
}

BOOL DeleteObject(HGDIOBJ object) {
  // A live handle sits in one map at most, so the sum is 0 or 1. Stock brushes are in neither and
  // give FALSE.
  return (created().brushes.erase(object) + created().fonts.erase(object)) != 0 ? TRUE : FALSE;
}

bool isBrush(HGDIOBJ object) {
  return object == &whiteBrush || object == &blackBrush || created().brushes.count(object) != 0;
}

bool isFont(HGDIOBJ object) { return created().fonts.count(object) != 0; }

int liveGdiObjectCount() { return static_cast<int>(created().brushes.size() + created().fonts.size()); }
