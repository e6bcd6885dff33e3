#pragma once
// The menu bar resource (RCDATA): the menu id and the button count, then per
// button image, command, state, style, label string id, a reserved word and
// the submenu index, each a 16-bit little-endian word.

#include "platform/base/types.h"
#include "platform/shell/menu_bar.h"

#include <optional>
#include <span>
#include <vector>

struct MenuBarTemplate {
  WORD menuId = 0;
  std::vector<MenuBarButton> buttons;
};

// nullopt when the bytes end before the last button the header announces.
std::optional<MenuBarTemplate> parseMenuBarTemplate(std::span<const BYTE> bytes);
