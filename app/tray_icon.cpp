/*
 * Sends a tray icon request to the shell, with taps reported to the given window as
 * WM_TRAY_NOTIFY.
 */
#include "app/main_window.h"

#include "app/state/app_state.h"
#include "platform/resources/icons.h"
#include "platform/shell/api.h"
#include "resources/resource_ids.h"

BOOL updateTrayIcon(HWND window, DWORD operation, int icon) {
  NOTIFYICONDATA data{};
  data.cbSize = PLATFORM_NOTIFYICONDATA_SIZE;
  data.hWnd = window;
  // Window and number together identify the icon, so changes and removal must repeat both.
  data.uID = ID_TRAY_ICON;
  data.uFlags = NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = WM_TRAY_NOTIFY;
  data.hIcon = LoadIconW(app->instance, MAKEINTRESOURCEW(static_cast<WORD>(icon)));
  return Shell_NotifyIcon(operation, &data);
}
