#include "platform/shell/reset_shell.h"

#include "platform/shell/popup_menus.h"
#include "platform/shell/tray.h"

void resetShell() {
  closePopupMenus();
  clearTray();
  setTrayListener(nullptr);
}
