/*
 * Turns a menu's item list into positions on screen and back. Items are stacked downwards from an
 * origin, each as tall as its kind, and each as wide as the whole popup. Nothing is cached: sizes,
 * rectangles and hit tests are worked out from the menu's current items on every call, so they
 * follow changes to the menu.
 */
#include "platform/shell/menu_layout.h"
#include "platform/shell/menu_object.h"
#include "platform/shell/shell_metrics.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

int entryHeight(const MenuEntry& entry) { return entry.separator ? MENU_SEPARATOR_HEIGHT : MENU_ITEM_HEIGHT; }

}  // namespace

int popupWidth(HMENU menu) {
  std::size_t longest = 0;
  for (const MenuEntry& entry : menu->items) longest = std::max(longest, entry.text.size());
  // The width is an estimate from the longest text's count of UTF-16 units, not from measured
  // glyphs. An empty menu gets the minimum width.
  return std::max(MENU_MINIMUM_WIDTH, static_cast<int>(longest) * MENU_CHARACTER_WIDTH + MENU_TEXT_MARGIN);
}

int popupHeight(HMENU menu) {
  int height = 0;
  for (const MenuEntry& entry : menu->items) height += entryHeight(entry);
  return height;
}

RECT menuItemRect(HMENU menu, int position, POINT origin) {
  LONG top = origin.y;
  // `position` must be a valid index. Item 2 below two commands starts at origin.y + 2 *
  // MENU_ITEM_HEIGHT.
  for (int index = 0; index < position; ++index) top += entryHeight(menu->items[static_cast<std::size_t>(index)]);
  LONG bottom = top + entryHeight(menu->items[static_cast<std::size_t>(position)]);
  return RECT{origin.x, top, origin.x + popupWidth(menu), bottom};
}

int menuItemAt(HMENU menu, POINT origin, POINT point) {
  for (int index = 0; index < static_cast<int>(menu->items.size()); ++index)
    if (rectContains(menuItemRect(menu, index, origin), point)) return index;
  return -1;
}

bool rectContains(const RECT& rect, POINT point) {
  // The right and bottom edges are excluded, so a point on the border of two items belongs to the
  // lower one alone.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

POINT screenPointOf(HWND window, LPARAM lParam) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The halves are signed, since a captured pointer can be left of or above the window: 0xFFFB
  // means -5, not 65531.
  return POINT{rect.left + static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(lParam))),
               rect.top + static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(lParam)))};
}
