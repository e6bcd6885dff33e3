/*
 * Fills a zeroed SHMENUBARINFO with the request, then takes the new bar's window out of its
 * hwndMB.
 */
#include "menu_bar_for.h"

#include "platform/shell/shell_menu_bar.h"

HWND menuBarFor(HWND window, HINSTANCE module, UINT resource) {
  SHMENUBARINFO info{};
  info.cbSize = PLATFORM_SHMENUBARINFO_SIZE;
  info.hwndParent = window;
  info.nToolBarId = resource;
  info.hInstRes = module;
  return SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
}
