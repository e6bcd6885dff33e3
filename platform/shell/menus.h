#pragma once
// Menus: loaded from a MENU resource or built in code. A menu owns its
// submenus; DestroyMenu frees a menu with them. For the user-interface thread only.

#include "platform/base/types.h"

// Flags of menu items and of the calls that change them, with the platform's values.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_POPUP = 0x0010;

inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;

// What CheckMenuItem, EnableMenuItem and GetMenuState answer for an item they do not find.
inline constexpr UINT MENU_ITEM_NOT_FOUND = 0xFFFFFFFF;

// The resource's top-level items become the menu's items (usually popups, as
// for a menu bar); null when the resource is missing or malformed.
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name);
HMENU CreatePopupMenu();
// MF_POPUP: `idOrSubmenu` is the HMENU the new item opens, which the menu then owns.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// The submenu opened by the item at `position`, or null.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// -1 for a popup item or a position past the end (0 for a separator).
UINT GetMenuItemID(HMENU menu, int position);

// `item` is a command (MF_BYCOMMAND, searching submenus too) or a position
// (MF_BYPOSITION). Each returns the item's previous state of what it changes
// (MF_CHECKED/MF_UNCHECKED; MF_ENABLED/MF_GRAYED/MF_DISABLED), or
// MENU_ITEM_NOT_FOUND.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags (MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP
// with the submenu's item count in the high byte), or MENU_ITEM_NOT_FOUND.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
