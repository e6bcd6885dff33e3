#pragma once

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <string>
#include <vector>

struct MenuItemSnapshot {
  std::u16string text;
  UINT id = 0;
  bool separator = false;
  bool popup = false;  // opens a submenu
  bool checked = false;
  bool grayed = false;
  bool highlighted = false;
  RECT rect{};  // on the screen

  friend bool operator==(const MenuItemSnapshot&, const MenuItemSnapshot&) = default;
};

// An open popup menu, or the menu bar's buttons.
struct MenuSnapshot {
  RECT rect{};
  std::vector<MenuItemSnapshot> items;

  friend bool operator==(const MenuSnapshot&, const MenuSnapshot&) = default;
};
