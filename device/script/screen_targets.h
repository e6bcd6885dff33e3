#pragma once
// Where on the screen a user would tap to reach something, read off a snapshot.

#include "platform/screen/screen_snapshot.h"
#include "platform/window/geometry.h"

#include <optional>
#include <string>

// The menu bar button that opens the Options menu: its drop-down button.
std::optional<POINT> optionsButton(const ScreenSnapshot& screen, UINT optionsCommand);
// In the innermost open menu: the item with `id`.
std::optional<POINT> menuItem(const ScreenSnapshot& screen, UINT id);
// In the innermost open menu: the submenu items, in order.
std::vector<POINT> submenuItems(const ScreenSnapshot& screen);
std::optional<POINT> trayIcon(const ScreenSnapshot& screen, UINT id);
// The button with `text` in the topmost dialog.
std::optional<POINT> dialogButton(const ScreenSnapshot& screen, const std::u16string& text);
// The arrow of the focused combo box, else of the first in the topmost dialog.
std::optional<POINT> comboBoxArrow(const ScreenSnapshot& screen);
// In the open drop-down list: the first line that starts with `text`, where it
// stands when it is in view, and the line selected now.
struct DroppedItem {
  int index = -1;
  int selection = -1;
  std::optional<POINT> inView;
};
std::optional<DroppedItem> droppedItem(const ScreenSnapshot& screen, const std::u16string& text);
