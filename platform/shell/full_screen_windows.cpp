/*
 * Sizes windows to the work area and holds the list of those to be fitted again. Closed windows
 * are purged whenever the list is read.
 */
#include "platform/shell/full_screen_windows.h"

#include "platform/shell/work_area.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

std::vector<HWND>& kept() {
  static std::vector<HWND> windows;
  std::erase_if(windows, [](HWND window) { return !IsWindow(window); });
  return windows;
}

}  // namespace

void fitToWorkArea(HWND window) {
  RECT area = workArea();
  HWND parent = GetParent(window);
  RECT parentRect{};
  // A child is placed relative to its parent: with the parent at (0,26), an area from (0,26) to
  // (480,590) becomes (0,0) to (480,564).
  if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) && GetWindowRect(parent, &parentRect)) {
    area = RECT{area.left - parentRect.left, area.top - parentRect.top, area.right - parentRect.left,
                area.bottom - parentRect.top};
  }
  SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void keepFullScreen(HWND window) {
  std::vector<HWND>& windows = kept();
  // Keeping a window twice leaves one entry.
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

std::vector<HWND> fullScreenWindows() { return kept(); }
