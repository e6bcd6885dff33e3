/*
 * Purges dead bars on every access, destroying their menus first; a pointer from findMenuBar lasts
 * only until the vector next changes.
 */
#include "platform/shell/menu_bar_list.h"

#include "platform/shell/menus.h"
#include "platform/window/api.h"

std::vector<MenuBar>& menuBars() {
  static std::vector<MenuBar> bars;
  std::erase_if(bars, [](const MenuBar& bar) {
    if (IsWindow(bar.window)) return false;
    DestroyMenu(bar.menu);
    return true;
  });
  return bars;
}

MenuBar* findMenuBar(HWND window) {
  for (MenuBar& bar : menuBars())
    if (bar.window == window) return &bar;
  return nullptr;
}
