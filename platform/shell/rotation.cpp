#include "platform/shell/rotation.h"

#include "platform/shell/menu_bar.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"
#include "platform/shell/top_bar.h"
#include "platform/shell/work_area.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

namespace {

// Top-level windows, topmost first, but the shell's own.
std::vector<HWND> programWindows() {
  std::vector<HWND> windows;
  for (HWND window : windowSystem().program().windows.topLevel())
    if (!isShellWindow(window)) windows.push_back(window);
  return windows;
}

void placeShellBars(int width, int height) {
  if (HWND topBar = topBarWindow()) MoveWindow(topBar, 0, 0, width, TOP_BAR_HEIGHT, TRUE);
  for (const MenuBar& bar : menuBars())
    MoveWindow(bar.window, 0, height - MENU_BAR_HEIGHT, width, MENU_BAR_HEIGHT, TRUE);
}

bool spans(HWND window, int width) {
  RECT rect{};
  return GetWindowRect(window, &rect) && rect.left == 0 && rect.right == width;
}

}  // namespace

void rotateScreen() {
  int oldWidth = GetSystemMetrics(SM_CXSCREEN);
  int width = GetSystemMetrics(SM_CYSCREEN);
  int height = oldWidth;
  std::vector<HWND> wide;
  // Gathered before setScreenSize, while the old width still tells which windows filled the
  // screen. Only the left and right edges count, not the height.
  for (HWND window : programWindows())
    if (spans(window, oldWidth)) wide.push_back(window);

  setScreenSize(width, height);
  closePopupMenus();
  placeShellBars(width, height);
  // Fitting one window runs its message handlers, which may destroy another in this copied list.
  for (HWND window : wide)
    if (IsWindow(window)) fitToWorkArea(window);
  for (HWND window : fullScreenWindows()) fitToWorkArea(window);
  // The list is taken afresh, as the fitting may have created or destroyed windows; IsWindow
  // covers those destroyed during this loop.
  for (HWND window : programWindows())
    if (IsWindow(window)) SendMessageW(window, WM_SETTINGCHANGE, SETTINGCHANGE_RESET, 0);
}

BOOL requestScreenRotation() {
  HWND topBar = topBarWindow();
  return topBar ? PostMessageW(topBar, WM_SHELL_ROTATE, 0, 0) : FALSE;
}
