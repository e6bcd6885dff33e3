#pragma once
// What an HMENU points at: its items in order.

#include "platform/base/types.h"

#include <string>
#include <vector>

// One item of a live menu: a command, a separator, or a popup opening a submenu.
struct MenuEntry {
  std::u16string text;
  UINT id = 0;
  UINT state = 0;  // MF_CHECKED, MF_GRAYED, MF_DISABLED
  bool separator = false;
  HMENU submenu = nullptr;  // owned by the menu holding this item
};

struct HMENUObject {
  std::vector<MenuEntry> items;
};
