#pragma once
// A live menu bar: its window at the bottom of the screen, the window it
// serves, its buttons with their labels, and the menu its drop-downs open.

#include "platform/base/types.h"

#include <string>
#include <vector>

// One button of a menu bar resource, its fields as stored (16-bit words).
inline constexpr WORD I_IMAGENONE = 0xFFFE;  // -2: no image
inline constexpr WORD TBSTATE_ENABLED = 0x0004;
inline constexpr WORD TBSTYLE_DROPDOWN = 0x0008;
inline constexpr WORD TBSTYLE_AUTOSIZE = 0x0010;
inline constexpr WORD NOMENU = 0xFFFF;  // the button opens no popup

struct MenuBarButton {
  WORD image = I_IMAGENONE;
  WORD command = 0;
  WORD state = 0;
  WORD style = 0;
  WORD labelId = 0;  // string table entry of the label
  WORD reserved = 0;
  WORD submenu = NOMENU;  // index of the popup it opens in the bar's menu

  bool opensMenu() const { return (style & TBSTYLE_DROPDOWN) != 0 || submenu != NOMENU; }
  bool enabled() const { return (state & TBSTATE_ENABLED) != 0; }
};

struct MenuBar {
  HWND window = nullptr;
  HWND owner = nullptr;  // gets the buttons' WM_COMMAND and WM_INITMENUPOPUP
  HMENU menu = nullptr;  // owned by the bar; null when no button opens a popup
  std::vector<MenuBarButton> buttons;
  std::vector<std::u16string> labels;
  int pressed = -1;  // the button under a pointer held down
};

// The live menu bars, oldest first. Internal to the shell.
// Bars whose window is gone (destroyed, or forgotten by a reset) are dropped first.
std::vector<MenuBar>& menuBars();
MenuBar* findMenuBar(HWND window);
