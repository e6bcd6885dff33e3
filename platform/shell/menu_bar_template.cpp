/*
 * Reads two header words, then seven words per button, so two buttons take 4 + 28 = 32 bytes.
 * Checking the reader before each button stops a large count from growing the vector past short
 * input.
 */
#include "platform/shell/menu_bar_template.h"

#include "platform/resources/byte_reader.h"

std::optional<MenuBarTemplate> parseMenuBarTemplate(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  MenuBarTemplate bar;
  bar.menuId = reader.word();
  const WORD count = reader.word();
  for (WORD index = 0; reader.ok() && index < count; ++index) {
    MenuBarButton& button = bar.buttons.emplace_back();
    button.image = reader.word();
    button.command = reader.word();
    button.state = reader.word();
    button.style = reader.word();
    button.labelId = reader.word();
    button.reserved = reader.word();
    button.submenu = reader.word();
  }
  if (!reader.ok()) return std::nullopt;
  return bar;
}
