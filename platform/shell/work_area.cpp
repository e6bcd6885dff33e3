#include "platform/shell/work_area.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"
#include "platform/window/metrics.h"

#include <algorithm>

RECT workArea() {
  LONG top = topBarWindow() ? TOP_BAR_HEIGHT : 0;
  LONG bottom = GetSystemMetrics(SM_CYSCREEN) - (menuBars().empty() ? 0 : MENU_BAR_HEIGHT);
  return RECT{0, top, GetSystemMetrics(SM_CXSCREEN), bottom};
}

BOOL SystemParametersInfoW(UINT action, UINT, void* value, UINT) {
  if (action != SPI_GETWORKAREA || !value) return FALSE;
  *static_cast<RECT*>(value) = workArea();
  return TRUE;
}

namespace {

std::vector<HWND>& kept() {
  static std::vector<HWND> windows;
  // Destroyed windows leave the list on the next access, so nobody has to unregister them.
  std::erase_if(windows, [](HWND window) { return !IsWindow(window); });
  return windows;
}

}  // namespace

void fitToWorkArea(HWND window) {
  RECT area = workArea();
  HWND parent = GetParent(window);
  RECT parentRect{};
  // A child is placed relative to its parent: with the parent's top at 26, an area from 26 to 320
  // becomes 0 to 294.
  if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) && GetWindowRect(parent, &parentRect)) {
    area = RECT{area.left - parentRect.left, area.top - parentRect.top, area.right - parentRect.left,
                area.bottom - parentRect.top};
  }
  SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void keepFullScreen(HWND window) {
  std::vector<HWND>& windows = kept();
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

std::vector<HWND> fullScreenWindows() { return kept(); }
