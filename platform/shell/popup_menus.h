#pragma once
// The popup menu, opened by the menu bar's drop-down buttons or by the
// program. It does not block: each level is a window of its own above all
// others, holding the pointer capture and the keyboard focus while open, so
// taps and keys reach it through the window system.
//
// A tap on a command posts WM_COMMAND (its id, notification 0) to the owner
// once the menu has closed, so the command runs with the menu gone, as the
// platform's menu loop does. A tap on a popup item opens its submenu beside
// it; separators, grayed and disabled items are not picked; a tap outside
// every level closes the menu. Keys: Up and Down move over the items but
// separators, Right or Enter on a popup item opens it, Enter picks a command,
// Left and Escape close the innermost level (Escape at the outermost closes the menu).

#include "platform/base/types.h"

#include <vector>

// One level of the open popup menu: its window, its menu and the item lit.
struct OpenMenu {
  HWND window = nullptr;
  HMENU menu = nullptr;
  int highlighted = -1;  // item position, -1 for none
};

// Sends WM_INITMENUPOPUP (wParam the menu, lParam MAKELPARAM(position, FALSE))
// to `owner`, then shows `menu` with its bottom-left corner at (left, bottom),
// moved as needed to stay within the work area. Closes any open menu first.
// `position` is where the menu sits in the menu it comes from.
BOOL openPopupMenu(HMENU menu, HWND owner, int left, int bottom, int position);
void closePopupMenus();
// Outermost first; empty when no menu is open.
const std::vector<OpenMenu>& openPopupMenus();
// For the popup windows' class.
LRESULT popupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
