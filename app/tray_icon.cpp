#include "app/tray_icon.h"

#include "app/app_state.h"
#include "platform/resources/icons.h"
#include "platform/shell/api.h"

BOOL updateTrayIcon(HWND window, DWORD operation, int icon) {
  NOTIFYICONDATA data{};
  data.cbSize = 152;
  data.hWnd = window;
  data.uID = ID_TRAY_ICON;
  data.uFlags = NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = WM_TRAY_NOTIFY;
  data.hIcon = LoadIconW(app->instance, MAKEINTRESOURCEW(static_cast<WORD>(icon)));
  return Shell_NotifyIcon(operation, &data);
}
