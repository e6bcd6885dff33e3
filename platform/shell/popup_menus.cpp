/*
 * Runs at most one popup menu at a time as a stack of windows, the outermost first and each next
 * one a submenu of the one before. The outermost holds the capture and the focus, so input arrives
 * there and is matched against all levels in screen coordinates. Picking an item closes the stack
 * and then posts the command to the owner. Messages sent to the owner on the way may destroy
 * windows or menus, so the session is checked again after them and before each input.
 */
#include "platform/shell/popup_menus.h"

#include "platform/base/virtual_keys.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/menu_object.h"
#include "platform/shell/menus.h"
#include "platform/shell/shell_windows.h"
#include "platform/shell/work_area.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

// The menu is open exactly while levels is not empty; the other fields keep their last values
// after it closes.
struct MenuSession {
  HWND owner = nullptr;
  HWND previousFocus = nullptr;
  std::vector<OpenMenu> levels;
};

MenuSession& session() {
  static MenuSession current;
  return current;
}

struct Hit {
  int level = -1;  // -1: outside every level
  int position = -1;
};

bool unavailable(const MenuEntry& entry) { return (entry.state & (MF_GRAYED | MF_DISABLED)) != 0; }
bool pickable(const MenuEntry& entry) { return !entry.separator && !entry.submenu && !unavailable(entry); }
bool opensSubmenu(const MenuEntry& entry) { return entry.submenu && !unavailable(entry); }

const MenuEntry& entryAt(const OpenMenu& level, int position) {
  return level.menu->items[static_cast<std::size_t>(position)];
}

POINT originOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{rect.left, rect.top};
}

RECT keptInWorkArea(RECT rect) {
  RECT area = workArea();
  // Moves the rectangle without resizing it. In an area from 0 to 480, 400..520 shifts by -40 to
  // 360..480, and -10..100 shifts by 10 to 0..110. The outer max lets the left and top edges win
  // when the rectangle is larger than the area.
  LONG dx = std::max(area.left - rect.left, std::min<LONG>(0, area.right - rect.right));
  LONG dy = std::max(area.top - rect.top, std::min<LONG>(0, area.bottom - rect.bottom));
  return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// A level whose window or menu has gone ends the whole menu.
bool sessionIntact() {
  for (const OpenMenu& level : session().levels)
    if (!IsWindow(level.window) || !IsMenu(level.menu)) return false;
  return true;
}

void closeLevelsFrom(std::size_t first) {
  std::vector<OpenMenu>& levels = session().levels;
  while (levels.size() > first) {
    HWND window = levels.back().window;
    // Taken off the list before its window is destroyed, so code run by the destruction no longer
    // finds this level.
    levels.pop_back();
    if (IsWindow(window)) DestroyWindow(window);
  }
}

// Returns once the owner has handled the message; false means the menu was destroyed meanwhile.
bool sendInitMenuPopup(HMENU menu, int position) {
  SendMessageW(session().owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
               MAKELPARAM(static_cast<WORD>(position), FALSE));
  return IsMenu(menu) != FALSE;
}

// The popup is shown without being activated, so the owner stays the active window. When the
// window can't be made no level is added, which openPopupMenu notices by the empty list.
void addLevel(HMENU menu, RECT rect, int highlighted) {
  startShell();
  HWND window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, POPUP_MENU_CLASS, u"", WS_POPUP, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, session().owner, nullptr, nullptr, nullptr);
  if (!window) return;
  ShowWindow(window, SW_SHOWNA);
  session().levels.push_back(OpenMenu{window, menu, highlighted});
}

// Grayed items count too, as they do for the arrow keys; -1 when there are only separators.
int firstSelectable(HMENU menu) {
  for (std::size_t index = 0; index < menu->items.size(); ++index)
    if (!menu->items[index].separator) return static_cast<int>(index);
  return -1;
}

void openSubmenu(std::size_t level, int position, bool highlightFirst) {
  closeLevelsFrom(level + 1);
  // Refers into the levels vector, so it is read out in full before the message below, which may
  // change the list.
  const OpenMenu& parent = session().levels[level];
  HMENU submenu = entryAt(parent, position).submenu;
  RECT item = menuItemRect(parent.menu, position, originOf(parent.window));
  int width = popupWidth(submenu);
  // Opens to the right of the item, or to its left when it would pass the edge: for an item at
  // 240..480 in an area ending at 480, a submenu 150 wide starts at 90.
  LONG left = item.right + width > workArea().right ? item.left - width : item.right;
  RECT rect = keptInWorkArea(RECT{left, item.top, left + width, item.top + popupHeight(submenu)});
  // The owner's handler may have closed this menu or opened another, so the level is added only on
  // top of the same number of live levels.
  if (!sendInitMenuPopup(submenu, position) || session().levels.size() != level + 1 || !sessionIntact()) return;
  addLevel(submenu, rect, highlightFirst ? firstSelectable(submenu) : -1);
}

void pick(const MenuEntry& entry) {
  // Copied before closing, because the focus change there runs window code that may free the
  // entry's menu or start another session.
  UINT id = entry.id;
  HWND owner = session().owner;
  closePopupMenus();
  PostMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

Hit hitTest(POINT point) {
  const std::vector<OpenMenu>& levels = session().levels;
  // Innermost first, since a submenu pushed back into the work area can cover its parent.
  for (int level = static_cast<int>(levels.size()) - 1; level >= 0; --level) {
    const OpenMenu& open = levels[static_cast<std::size_t>(level)];
    int position = menuItemAt(open.menu, originOf(open.window), point);
    if (position >= 0) return Hit{level, position};
  }
  return Hit{};
}

void onPointerDown(POINT point) {
  Hit hit = hitTest(point);
  if (hit.level < 0) return closePopupMenus();
  auto level = static_cast<std::size_t>(hit.level);
  OpenMenu& open = session().levels[level];
  const MenuEntry& entry = entryAt(open, hit.position);
  // Pressing the lit item of an open submenu again leaves that submenu as it is, rather than
  // closing and reopening it.
  bool submenuAlreadyOpen = open.highlighted == hit.position && session().levels.size() > level + 1;
  if (!submenuAlreadyOpen) closeLevelsFrom(level + 1);
  open.highlighted = entry.separator ? -1 : hit.position;
  InvalidateRect(open.window, nullptr, TRUE);
  if (opensSubmenu(entry) && !submenuAlreadyOpen) openSubmenu(level, hit.position, false);
}

void onPointerUp(POINT point) {
  Hit hit = hitTest(point);
  if (hit.level < 0) return;
  const OpenMenu& open = session().levels[static_cast<std::size_t>(hit.level)];
  // The item must still be the one lit, so sliding from one item to another and lifting picks
  // nothing.
  if (open.highlighted == hit.position && pickable(entryAt(open, hit.position))) pick(entryAt(open, hit.position));
}

void moveHighlight(OpenMenu& open, int step) {
  int count = static_cast<int>(open.menu->items.size());
  int position = open.highlighted;
  for (int tries = 0; tries < count; ++tries) {
    // Wraps at both ends: with 5 items, down from 4 gives 10 % 5 = 0 and up from 0 gives 4 % 5 =
    // 4. With nothing lit, down starts at the first item and up at the last. The bound on tries
    // ends the search in a menu of separators only.
    position = position < 0 ? (step > 0 ? 0 : count - 1) : (position + step + count) % count;
    if (!entryAt(open, position).separator) {
      open.highlighted = position;
      InvalidateRect(open.window, nullptr, TRUE);
      return;
    }
  }
}

void onKey(UINT key) {
  // Keys act on the innermost level. There must be one, which popupMenuProc checks, or the
  // subtraction would wrap.
  std::size_t level = session().levels.size() - 1;
  OpenMenu& open = session().levels[level];
  const MenuEntry* lit = open.highlighted >= 0 ? &entryAt(open, open.highlighted) : nullptr;
  switch (key) {
    case VK_DOWN: moveHighlight(open, 1); break;
    case VK_UP: moveHighlight(open, -1); break;
    case VK_RIGHT:
      if (lit && opensSubmenu(*lit)) openSubmenu(level, open.highlighted, true);
      break;
    case VK_RETURN:
      if (lit && opensSubmenu(*lit))
        openSubmenu(level, open.highlighted, true);
      else if (lit && pickable(*lit))
        pick(*lit);
      break;
    case VK_LEFT:
      if (level > 0) closeLevelsFrom(level);
      break;
    case VK_ESCAPE:
      if (level > 0)
        closeLevelsFrom(level);
      else
        closePopupMenus();
      break;
    default: break;
  }
}

}  // namespace

BOOL openPopupMenu(HMENU menu, HWND owner, int left, int bottom, int position) {
  if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
  closePopupMenus();
  MenuSession& current = session();
  current.owner = owner;
  // Sent before measuring, so items the owner changes now count in the popup's size. The handler
  // may also destroy the owner, hence the second check.
  if (!sendInitMenuPopup(menu, position) || !IsWindow(owner)) return FALSE;
  int height = popupHeight(menu);
  RECT rect = keptInWorkArea(RECT{left, bottom - height, left + popupWidth(menu), bottom});
  addLevel(menu, rect, -1);
  if (current.levels.empty()) return FALSE;
  // Read before SetFocus, or the popup itself would be remembered.
  current.previousFocus = GetFocus();
  SetCapture(current.levels.front().window);
  SetFocus(current.levels.front().window);
  return TRUE;
}

void closePopupMenus() {
  MenuSession& current = session();
  if (current.levels.empty()) return;
  HWND outermost = current.levels.front().window;
  // Judged while the windows still exist. Focus that has moved to some other window stays there;
  // no focus at all counts as the menu's, and goes back to the earlier window if that still lives.
  bool hadFocus =
      GetFocus() == nullptr || std::any_of(current.levels.begin(), current.levels.end(),
                                           [](const OpenMenu& level) { return GetFocus() == level.window; });
  if (GetCapture() == outermost) ReleaseCapture();
  closeLevelsFrom(0);
  if (hadFocus) SetFocus(IsWindow(current.previousFocus) ? current.previousFocus : nullptr);
}

const std::vector<OpenMenu>& openPopupMenus() {
  if (!sessionIntact()) closePopupMenus();
  return session().levels;
}

// The check through openPopupMenus closes a broken session first, so the handlers below start with
// at least one level and live windows and menus.
LRESULT popupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (!openPopupMenus().empty()) onPointerDown(screenPointOf(window, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (!openPopupMenus().empty()) onPointerUp(screenPointOf(window, lParam));
      return 0;
    case WM_KEYDOWN:
      if (!openPopupMenus().empty()) onKey(static_cast<UINT>(wParam));
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
