#include "platform/shell/shell_windows.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screen/snapshot_contributors.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/top_bar.h"
#include "platform/shell/tray.h"
#include "platform/shell/work_area.h"
#include "platform/window/api.h"
#include "platform/window/metrics.h"

#include <atomic>

namespace {

// Read from other threads by requestScreenRotation.
std::atomic<HWND>& topBar() {
  static std::atomic<HWND> window = nullptr;
  return window;
}

// A name that is already registered makes RegisterClassW return 0 and leaves the first class in
// place, so the result is ignored.
void registerClass(LPCWSTR name, WNDPROC procedure) {
  WNDCLASSW description{};
  description.lpfnWndProc = procedure;
  description.lpszClassName = name;
  RegisterClassW(&description);
}

// A default window starts below the top bar and reaches the bottom of the
// screen; a program with a menu bar shortens it itself.
RECT belowTopBar() {
  LONG top = topBarWindow() ? TOP_BAR_HEIGHT : 0;
  return RECT{0, top, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

HWND startShell() {
  if (IsWindow(topBar())) return topBar();
  registerClass(TOP_BAR_CLASS, topBarProc);
  registerClass(MENU_BAR_CLASS, menuBarProc);
  registerClass(POPUP_MENU_CLASS, popupMenuProc);
  topBar() = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TOP_BAR_CLASS, u"", WS_POPUP, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), TOP_BAR_HEIGHT, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(topBar(), SW_SHOWNA);
  takeSoftKeys(topBar());
  setDefaultWindowArea(belowTopBar);
  setDialogWorkAreaSource(workArea);
  // The static makes this happen once per process, even when the top bar is created again later.
  static const int contributor = addSnapshotContributor(describeShell);
  static_cast<void>(contributor);
  return topBar();
}

HWND topBarWindow() {
  // One read of the atomic, so that the handle tested is also the handle returned.
  HWND window = topBar();
  return IsWindow(window) ? window : nullptr;
}

bool isShellWindow(HWND window) {
  if (!window) return false;
  if (window == topBarWindow() || findMenuBar(window)) return true;
  for (const OpenMenu& level : openPopupMenus())
    if (level.window == window) return true;
  return false;
}

void resetShell() {
  closePopupMenus();
  while (!menuBars().empty()) DestroyWindow(menuBars().front().window);
  clearTray();
  setTrayListener(nullptr);
}
