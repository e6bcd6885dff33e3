#pragma once
// A live menu bar: its window at the bottom of the screen, the window it
// serves, its buttons with their labels, and the menu its drop-downs open.

#include "platform/base/types.h"
#include "platform/shell/menu_bar_button.h"

#include <string>
#include <vector>

struct MenuBar {
  HWND window = nullptr;
  HWND owner = nullptr;  // gets the buttons' WM_COMMAND and WM_INITMENUPOPUP
  HMENU menu = nullptr;  // owned by the bar; null when no button opens a popup
  std::vector<MenuBarButton> buttons;
  std::vector<std::u16string> labels;
  int pressed = -1;  // the button under a pointer held down
};
