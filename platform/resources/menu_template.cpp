#include "platform/resources/menu_template.h"

#include "platform/resources/byte_reader.h"

namespace {

// The option bits of a MENUITEM or POPUP.
constexpr WORD kGrayed = 0x0001;
constexpr WORD kInactive = 0x0002;
constexpr WORD kChecked = 0x0008;
constexpr WORD kPopup = 0x0010;
constexpr WORD kLastInLevel = 0x0080;
constexpr WORD kSeparator = 0x0800;

// Deep enough for any real menu; stops hostile nesting from exhausting the stack.
constexpr int kMaxDepth = 16;

bool readLevel(ByteReader& reader, int depth, std::vector<MenuItem>& items) {
  if (depth > kMaxDepth) return false;
  for (;;) {
    const WORD options = reader.word();
    MenuItem& item = items.emplace_back();
    item.popup = (options & kPopup) != 0;
    if (!item.popup) item.id = reader.word();
    item.text = reader.text();
    if (!reader.ok()) return false;
    item.checked = (options & kChecked) != 0;
    item.grayed = (options & kGrayed) != 0;
    item.inactive = (options & kInactive) != 0;
    // The compiler writes MENUITEM SEPARATOR as an empty item numbered 0.
    item.separator = (options & kSeparator) != 0 || (!item.popup && item.id == 0 && item.text.empty());
    if (item.popup && !readLevel(reader, depth + 1, item.children)) return false;
    if (options & kLastInLevel) return true;
  }
}

}  // namespace

std::optional<MenuTemplate> parseMenuTemplate(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  const WORD version = reader.word();
  const WORD headerSize = reader.word();
  if (!reader.ok() || version != 0) return std::nullopt;
  reader.take(headerSize);
  MenuTemplate menu;
  if (reader.remaining() == 0) return menu;
  if (!readLevel(reader, 0, menu.items)) return std::nullopt;
  return menu;
}
