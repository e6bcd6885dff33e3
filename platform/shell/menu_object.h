#pragma once
// What an HMENU points at: its items in order.

#include "platform/shell/menu_entry.h"

#include <vector>

struct HMENUObject {
  std::vector<MenuEntry> items;
};
