#pragma once
// A MENU resource in parsed form: the top-level items, each popup with its own.

#include <optional>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/menu_item.h"

struct MenuTemplate {
  std::vector<MenuItem> items;
};

// nullopt when the bytes are not a whole, well-formed menu (MENUEX included:
// the resource compiler we use does not produce it).
std::optional<MenuTemplate> parseMenuTemplate(std::span<const BYTE> bytes);
