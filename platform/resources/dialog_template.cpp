/*
 * Turns the bytes of a dialog template into a DialogTemplate, in either the plain or the extended
 * layout. One ByteReader runs through the header, the optional font and then the items, so fields
 * must be read in exactly the stored order. The `extended` flag is settled first because it
 * changes the order and width of later fields.
 */
#include "platform/resources/dialog_template.h"

#include <array>
#include <utility>

#include "platform/resources/byte_reader.h"

namespace {

constexpr DWORD kSetFontStyle = 0x40;  // DS_SETFONT
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr std::size_t kItemAlignment = 4;

const std::array<std::pair<WORD, const char16_t*>, 6> kPredefinedClasses = {{
    {0x0080, u"BUTTON"},
    {0x0081, u"EDIT"},
    {0x0082, u"STATIC"},
    {0x0083, u"LISTBOX"},
    {0x0084, u"SCROLLBAR"},
    {0x0085, u"COMBOBOX"},
}};

// The class name of a control; nullopt for an unknown class number.
std::optional<std::u16string> className(const NameOrId& field) {
  // Without a number the field is already a name and is returned unchanged.
  if (!field.id) return field.name;
  for (const auto& [atom, name] : kPredefinedClasses) {
    if (atom == *field.id) return name;
  }
  return std::nullopt;
}

DialogPlacement readPlacement(ByteReader& reader) {
  DialogPlacement placement;
  placement.x = reader.signedWord();
  placement.y = reader.signedWord();
  placement.cx = reader.signedWord();
  placement.cy = reader.signedWord();
  return placement;
}

bool readItem(ByteReader& reader, bool extended, DialogItem& item) {
  // Items start on a 4-byte boundary, but the variable-length texts and data before them can end
  // anywhere.
  reader.alignTo(kItemAlignment);
  // The two layouts store style and extended style in opposite order.
  if (extended) {
    item.helpId = reader.dword();
    item.exStyle = reader.dword();
    item.style = reader.dword();
  } else {
    item.style = reader.dword();
    item.exStyle = reader.dword();
  }
  item.placement = readPlacement(reader);
  item.id = extended ? reader.dword() : reader.word();
  const std::optional<std::u16string> name = className(reader.nameOrId());
  item.title = reader.nameOrId();
  // The size word is read first and then that many bytes; a size of 0 leaves the data empty.
  const std::span<const BYTE> data = reader.take(reader.word());
  item.creationData.assign(data.begin(), data.end());
  // An unknown class number, such as 0x0086, rejects the whole template, not just this control.
  if (!name) return false;
  item.className = *name;
  return reader.ok();
}

DialogFont readFont(ByteReader& reader, bool extended) {
  DialogFont font;
  font.pointSize = reader.word();
  // These four bytes exist only in the extended layout; reading them from a plain template would
  // eat into the face name.
  if (extended) {
    font.weight = reader.word();
    font.italic = reader.byte() != 0;
    font.charset = reader.byte();
  }
  font.faceName = reader.text();
  return font;
}

}  // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  DialogTemplate dialog;
  // An extended template begins 01 00 FF FF. Anything else is read as plain, with those four bytes
  // as its style.
  dialog.extended = bytes.size() >= 4 && bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0xFF && bytes[3] == 0xFF;
  if (dialog.extended) {
    reader.word();  // version 1
    if (reader.word() != kExtendedSignature) return std::nullopt;
    dialog.helpId = reader.dword();
    dialog.exStyle = reader.dword();
    dialog.style = reader.dword();
  } else {
    dialog.style = reader.dword();
    dialog.exStyle = reader.dword();
  }
  const WORD itemCount = reader.word();
  dialog.placement = readPlacement(reader);
  dialog.menu = reader.nameOrId();
  dialog.windowClass = reader.nameOrId();
  dialog.title = reader.text();
  // Without the style bit no font is stored, and the items follow the title directly.
  if (dialog.style & kSetFontStyle) dialog.font = readFont(reader, dialog.extended);
  // Stopping at the first failed read keeps a large count in truncated input from adding empty
  // items.
  for (WORD index = 0; index < itemCount && reader.ok(); ++index) {
    DialogItem& item = dialog.items.emplace_back();
    if (!readItem(reader, dialog.extended, item)) return std::nullopt;
  }
  if (!reader.ok()) return std::nullopt;
  return dialog;
}
