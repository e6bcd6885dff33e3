/*
 * Refills the shell's part of a snapshot from the live tray, caption button, menu bar and popup
 * levels. Each field is emptied before it is filled, so a snapshot used before keeps nothing
 * stale. Item and button rectangles come from the layout functions that also serve hit testing, so
 * a tap inside a reported rectangle reaches that item.
 */
#include "platform/shell/shell_windows.h"

#include "platform/resources/image.h"
#include "platform/shell/caption_ok.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/menu_object.h"
#include "platform/shell/menus.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"

namespace {

MenuSnapshot describeBar(HWND window) {
  // The window must be a live bar's, as visibleMenuBar returns it.
  MenuBar& bar = *findMenuBar(window);
  MenuSnapshot snapshot;
  GetWindowRect(window, &snapshot.rect);
  for (std::size_t index = 0; index < bar.buttons.size(); ++index) {
    const MenuBarButton& button = bar.buttons[index];
    MenuItemSnapshot& item = snapshot.items.emplace_back();
    // Labels run parallel to the buttons, one for each.
    item.text = bar.labels[index];
    item.id = button.command;
    item.popup = button.opensMenu();
    item.grayed = !button.enabled();
    item.highlighted = bar.pressed == static_cast<int>(index);
    item.rect = menuBarButtonRect(window, index);
  }
  return snapshot;
}

MenuSnapshot describeLevel(const OpenMenu& level) {
  MenuSnapshot snapshot;
  GetWindowRect(level.window, &snapshot.rect);
  POINT origin{snapshot.rect.left, snapshot.rect.top};
  for (std::size_t index = 0; index < level.menu->items.size(); ++index) {
    const MenuEntry& entry = level.menu->items[index];
    MenuItemSnapshot& item = snapshot.items.emplace_back();
    item.text = entry.text;
    item.id = entry.id;
    item.separator = entry.separator;
    item.popup = entry.submenu != nullptr;
    item.checked = (entry.state & MF_CHECKED) != 0;
    // Either flag blocks a pick in the popup, so both read as grayed.
    item.grayed = (entry.state & (MF_GRAYED | MF_DISABLED)) != 0;
    // With nothing lit, highlighted is -1 and matches no index.
    item.highlighted = level.highlighted == static_cast<int>(index);
    item.rect = menuItemRect(level.menu, static_cast<int>(index), origin);
  }
  return snapshot;
}

}  // namespace

void describeShell(ScreenSnapshot& snapshot) {
  // Looks at top-level windows only, not at their children.
  std::erase_if(snapshot.windows, [](const WindowSnapshot& window) { return isShellWindow(window.handle); });
  snapshot.tray.clear();
  for (std::size_t index = 0; index < trayIcons().size(); ++index) {
    const TrayIcon& icon = trayIcons()[index];
    snapshot.tray.push_back(TrayIconSnapshot{icon.id, icon.icon ? icon.icon->image : nullptr, trayIconRect(index)});
  }
  snapshot.okButton.reset();
  if (std::optional<RECT> rect = captionOkRect()) snapshot.okButton = OkButtonSnapshot{*rect, captionOkPressed()};
  snapshot.menuBar.reset();
  if (HWND bar = visibleMenuBar()) snapshot.menuBar = describeBar(bar);
  snapshot.openMenus.clear();
  // openPopupMenus first closes a menu that lost a window or an HMENU, so the levels described
  // here have live ones.
  for (const OpenMenu& level : openPopupMenus()) snapshot.openMenus.push_back(describeLevel(level));
}
