/*
 * Keeps menus as heap objects whose addresses serve as handles, with a set of live addresses that
 * tells current handles from stale ones. Loaded and empty menus are registered in the same way,
 * and the calls that read or change an item's state share one lookup, by command or by position.
 * Submenus hang from their entries as owned handles, so building, searching and destroying recurse
 * through them.
 */
#include "platform/shell/menus.h"

#include "platform/resources/menu_template.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/menu_object.h"

#include <set>

namespace {

std::set<HMENU>& liveMenus() {
  // Built on the first call, so the set exists whatever the order in which other globals are
  // initialized.
  static std::set<HMENU> menus;
  return menus;
}

HMENU newMenu() {
  HMENU menu = new HMENUObject;
  liveMenus().insert(menu);
  return menu;
}

HMENU buildMenu(const std::vector<MenuItem>& items) {
  HMENU menu = newMenu();
  for (const MenuItem& item : items) {
    // The reference stays valid through the recursion below, because the nested call fills another
    // menu's vector.
    MenuEntry& entry = menu->items.emplace_back();
    entry.text = item.text;
    entry.id = item.id;
    entry.separator = item.separator;
    entry.state = (item.checked ? MF_CHECKED : 0) | (item.grayed ? MF_GRAYED : 0) | (item.inactive ? MF_DISABLED : 0);
    if (item.popup) entry.submenu = buildMenu(item.children);
  }
  return menu;
}

MenuEntry* findByCommand(HMENU menu, UINT id) {
  for (MenuEntry& entry : menu->items) {
    // A popup item is not matched by its own id; the search goes into its submenu instead. The
    // walk is depth first, so with duplicate ids the first one in that order wins.
    if (entry.submenu) {
      if (MenuEntry* found = findByCommand(entry.submenu, id)) return found;
    } else if (!entry.separator && entry.id == id) {
      return &entry;
    }
  }
  return nullptr;
}

MenuEntry* findItem(HMENU menu, UINT item, UINT flags) {
  if (!IsMenu(menu)) return nullptr;
  if (!(flags & MF_BYPOSITION)) return findByCommand(menu, item);
  // The result points into the items' vector, so appending to that menu can invalidate it.
  return item < menu->items.size() ? &menu->items[item] : nullptr;
}

// Replaces the bits of `mask` in the item's state; returns the old ones.
UINT changeState(HMENU menu, UINT item, UINT flags, UINT mask) {
  MenuEntry* entry = findItem(menu, item, flags);
  if (!entry) return MENU_ITEM_NOT_FOUND;
  UINT previous = entry->state & mask;
  // Only the mask's bits are taken from `flags`, so MF_BYPOSITION does not get into the state.
  // With state 0x0009, mask 0x0008 and MF_UNCHECKED, the call returns 0x0008 and leaves 0x0001.
  entry->state = (entry->state & ~mask) | (flags & mask);
  return previous;
}

}  // namespace

HMENU LoadMenuW(HINSTANCE module, LPCWSTR name) {
  std::optional<MenuTemplate> parsed = parseMenuTemplate(findResourceBytes(module, name, RT_MENU));
  return parsed ? buildMenu(parsed->items) : nullptr;
}

HMENU CreatePopupMenu() { return newMenu(); }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text) {
  if (!IsMenu(menu)) return FALSE;
  HMENU submenu = (flags & MF_POPUP) ? reinterpret_cast<HMENU>(idOrSubmenu) : nullptr;
  // Checked before an entry is added, so a refused call leaves the menu unchanged. A menu that
  // held itself would make searching and destroying recurse without end.
  if ((flags & MF_POPUP) && (!IsMenu(submenu) || submenu == menu)) return FALSE;
  MenuEntry& entry = menu->items.emplace_back();
  entry.separator = (flags & MF_SEPARATOR) != 0;
  entry.submenu = submenu;
  // For a popup item the argument is a handle, so the item gets id 0 rather than a truncated
  // pointer.
  entry.id = submenu ? 0 : static_cast<UINT>(idOrSubmenu);
  entry.state = flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
  if (text && !entry.separator) entry.text = text;
  return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
  if (!IsMenu(menu)) return FALSE;
  // Submenus go first, while the items that hold their handles still exist.
  for (MenuEntry& entry : menu->items)
    if (entry.submenu) DestroyMenu(entry.submenu);
  liveMenus().erase(menu);
  delete menu;
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return menu && liveMenus().contains(menu) ? TRUE : FALSE; }

HMENU GetSubMenu(HMENU menu, int position) {
  if (!IsMenu(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return nullptr;
  return menu->items[static_cast<std::size_t>(position)].submenu;
}

int GetMenuItemCount(HMENU menu) { return IsMenu(menu) ? static_cast<int>(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
  // A negative position is turned away before the cast to an unsigned type.
  MenuEntry* entry = position < 0 ? nullptr : findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return entry && !entry->submenu ? entry->id : MENU_ITEM_NOT_FOUND;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) { return changeState(menu, item, flags, MF_CHECKED); }

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  return changeState(menu, item, flags, MF_GRAYED | MF_DISABLED);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuEntry* entry = findItem(menu, item, flags);
  if (!entry) return MENU_ITEM_NOT_FOUND;
  UINT state = entry->state | (entry->separator ? MF_SEPARATOR : 0);
  // A submenu of three items adds 0x0310. Test MF_POPUP first when reading the result, since a
  // count of 8 sets the same bit as MF_SEPARATOR.
  if (entry->submenu) state |= MF_POPUP | (static_cast<UINT>(entry->submenu->items.size()) << 8);
  return state;
}
