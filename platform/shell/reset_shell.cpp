/*
 * Takes the shell down in order; the loop ends only if each destroyed bar leaves the menu bar
 * list.
 */
#include "platform/shell/reset_shell.h"

#include "platform/shell/menu_bar_list.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"

void resetShell() {
  closePopupMenus();
  while (!menuBars().empty()) DestroyWindow(menuBars().front().window);
  clearTray();
  setTrayListener(nullptr);
}
