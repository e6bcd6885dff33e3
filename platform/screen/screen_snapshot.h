#pragma once
// Everything the screen draws, as one immutable record published by the window
// system after each batch of input and painting.

#include "platform/screen/menu_snapshot.h"
#include "platform/screen/tray_icon_snapshot.h"
#include "platform/screen/window_snapshot.h"

#include <optional>
#include <string>
#include <vector>

struct ScreenSnapshot {
  unsigned sequence = 0;  // counts the published snapshots that differ from the one before
  int width = 0;
  int height = 0;
  std::u16string title;                  // the top bar: the foreground window's title
  std::vector<TrayIconSnapshot> tray;    // the top bar's icons, left to right
  std::vector<WindowSnapshot> windows;   // top-level windows, topmost first
  std::optional<MenuSnapshot> menuBar;   // the foreground window's menu bar
  std::vector<MenuSnapshot> openMenus;   // open popup menus, outermost first

  friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};
