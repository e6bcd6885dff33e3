#pragma once
// The shell as the program sees it: menus, the menu bar, the tray, the
// dialog helpers and the work area.

#include "platform/shell/menus.h"
#include "platform/shell/shell_dialogs.h"
#include "platform/shell/shell_menu_bar.h"
#include "platform/shell/tray.h"
#include "platform/shell/work_area.h"
