#include "device/headless/program_requests.h"

#include "platform/window/api.h"
#include "resources/resource_ids.h"

#include <thread>

namespace {

HWND mainWindow() { return FindWindowW(u"TERVALO", u"Tervalo"); }

}  // namespace

bool waitForMainWindow(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!mainWindow()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void requestExit() { PostMessageW(mainWindow(), WM_COMMAND, IDM_EXIT, 0); }

// A window of another instance refuses the message, as does no window at all.
bool requestClose() {
  HWND window = mainWindow();
  return window && PostMessageW(window, WM_CLOSE, 0, 0);
}
