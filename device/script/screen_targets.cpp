/*
 * Searches a screen snapshot for what a script line names and gives the point to tap, or nothing
 * when it is not shown. The lookups only read, walking the menu bar, the innermost open menu, the
 * tray or the top-level windows; the button and combo box lookups both start from the same topmost
 * dialog. Nothing is kept between calls, so after a tap the caller needs a fresh snapshot before
 * it looks again.
 */
#include "device/script/screen_targets.h"

#include "platform/window/styles.h"

namespace {

const WindowSnapshot* topmostDialog(const ScreenSnapshot& screen) {
  // The first match counts as topmost, which relies on the snapshot listing its windows from front
  // to back.
  for (const WindowSnapshot& window : screen.windows)
    if (window.visible && window.className == u"#32770") return &window;
  return nullptr;
}

const WindowSnapshot* findControl(const WindowSnapshot& window, const std::u16string& className, bool focusedOnly) {
  for (const WindowSnapshot& child : window.children) {
    if (child.visible && child.className == className && (child.focused || !focusedOnly)) return &child;
    // Depth first: a child's own descendants are searched before its next sibling.
    if (const WindowSnapshot* inner = findControl(child, className, focusedOnly)) return inner;
  }
  return nullptr;
}

}  // namespace

std::optional<POINT> optionsButton(const ScreenSnapshot& screen, UINT optionsCommand) {
  if (!screen.menuBar) return std::nullopt;
  for (const MenuItemSnapshot& button : screen.menuBar->items)
    if (button.id == optionsCommand) return centreOf(button.rect);
  return std::nullopt;
}

std::optional<POINT> menuItem(const ScreenSnapshot& screen, UINT id) {
  if (screen.openMenus.empty()) return std::nullopt;
  // A separator or submenu with the same number is passed over, so that only an item that can be
  // chosen matches.
  for (const MenuItemSnapshot& item : screen.openMenus.back().items)
    if (!item.separator && !item.popup && item.id == id) return centreOf(item.rect);
  return std::nullopt;
}

std::vector<POINT> submenuItems(const ScreenSnapshot& screen) {
  std::vector<POINT> points;
  if (screen.openMenus.empty()) return points;
  for (const MenuItemSnapshot& item : screen.openMenus.back().items)
    if (item.popup) points.push_back(centreOf(item.rect));
  return points;
}

std::optional<POINT> trayIcon(const ScreenSnapshot& screen, UINT id) {
  for (const TrayIconSnapshot& icon : screen.tray)
    if (icon.id == id) return centreOf(icon.rect);
  return std::nullopt;
}

std::optional<POINT> dialogButton(const ScreenSnapshot& screen, const std::u16string& text) {
  const WindowSnapshot* dialog = topmostDialog(screen);
  if (!dialog) return std::nullopt;
  for (const WindowSnapshot& child : dialog->children)
    if (child.visible && child.className == u"BUTTON" && child.text == text) return centreOf(child.rect);
  return std::nullopt;
}

// The arrow stands at the right end of the face, which is one line high.
std::optional<POINT> comboBoxArrow(const ScreenSnapshot& screen) {
  const WindowSnapshot* dialog = topmostDialog(screen);
  if (!dialog) return std::nullopt;
  const WindowSnapshot* combo = findControl(*dialog, u"COMBOBOX", true);
  if (!combo) combo = findControl(*dialog, u"COMBOBOX", false);
  if (!combo) return std::nullopt;
  // Measured from the top right corner, so the rectangle's height doesn't matter: right 200 and
  // top 50 give (196, 54).
  return POINT{combo->rect.right - 4, combo->rect.top + 4};
}

std::optional<DroppedItem> droppedItem(const ScreenSnapshot& screen, const std::u16string& text) {
  for (const WindowSnapshot& window : screen.windows) {
    if (!window.visible || window.className != u"LISTBOX" || window.itemHeight <= 0) continue;
    for (std::size_t i = 0; i < window.items.size(); ++i) {
      if (!window.items[i].starts_with(text)) continue;
      DroppedItem found{static_cast<int>(i), window.selection, std::nullopt};
      // The middle of the item's row, counted from the first row shown: top 100, topIndex 2,
      // height 16 and index 4 give 100 + 32 + 8 = 140.
      int y = window.rect.top + (found.index - window.topIndex) * window.itemHeight + window.itemHeight / 2;
      // An item scrolled out of view is still returned, without a point, so that the caller can
      // reach it with the arrow keys.
      if (found.index >= window.topIndex && y < window.rect.bottom)
        found.inView = POINT{(window.rect.left + window.rect.right) / 2, y};
      return found;
    }
  }
  return std::nullopt;
}
