#pragma once
// Everything the screen draws, as one immutable record published by the window
// system after each batch of input and painting.

#include "platform/base/types.h"
#include "platform/screen/menu_snapshot.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TrayIconSnapshot {
  UINT id = 0;
  std::shared_ptr<const Image> image;  // the icon's pixels; null for an icon without one
  RECT rect{};                         // where it stands in the top bar

  friend bool operator==(const TrayIconSnapshot&, const TrayIconSnapshot&) = default;
};

// The top bar's button for the OK in the foreground window's caption.
struct OkButtonSnapshot {
  RECT rect{};  // on the screen, at the top bar's right end
  bool pressed = false;

  friend bool operator==(const OkButtonSnapshot&, const OkButtonSnapshot&) = default;
};

struct ScreenSnapshot {
  unsigned sequence = 0;  // counts the published snapshots that differ from the one before
  int width = 0;
  int height = 0;
  std::u16string title;                      // the top bar: the foreground window's title
  std::vector<TrayIconSnapshot> tray;        // the top bar's icons, left to right
  std::optional<OkButtonSnapshot> okButton;  // while the foreground window's caption has one
  std::vector<WindowSnapshot> windows;       // top-level windows, topmost first
  std::optional<MenuSnapshot> menuBar;       // the foreground window's menu bar
  std::vector<MenuSnapshot> openMenus;       // open popup menus, outermost first

  friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};
