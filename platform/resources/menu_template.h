#pragma once
// A MENU resource in parsed form: the top-level items, each popup with its own.

#include "platform/base/types.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// One item of a menu template: a command, a separator, or a popup with children.
struct MenuItem {
  std::u16string text;
  WORD id = 0;  // 0 for popups and separators
  bool popup = false;
  bool separator = false;
  bool checked = false;
  bool grayed = false;
  bool inactive = false;
  std::vector<MenuItem> children;  // a popup's items
};

struct MenuTemplate {
  std::vector<MenuItem> items;
};

// nullopt when the bytes are not a whole, well-formed menu (MENUEX included:
// the resource compiler we use does not produce it).
std::optional<MenuTemplate> parseMenuTemplate(std::span<const BYTE> bytes);
