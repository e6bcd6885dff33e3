#include "device/session/program_requests.h"

#include "platform/screen/snapshot_publisher.h"
#include "platform/shell/rotation.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

#include <mutex>
#include <thread>
#include <utility>

namespace {

HWND mainWindow() { return FindWindowW(u"TERVALO", u"Tervalo"); }

struct CloseListener {
  std::mutex mutex;
  std::function<void()> listener;
};

CloseListener& closeListener() {
  static CloseListener installed;
  return installed;
}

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

void requestMinimize() { PostMessageW(mainWindow(), WM_COMMAND, IDM_MINIMIZE, 0); }

// What a second start posts: the main window's show action.
void requestShow() { PostMessageW(mainWindow(), WM_SHOWWINDOW, 0, 0); }

void requestShowAtStart() { requestOnProgramThread(requestShow); }

// A window of another instance refuses the message, as does no window at all.
bool requestClose() {
  {
    std::lock_guard lock(closeListener().mutex);
    if (closeListener().listener) closeListener().listener();
  }
  HWND window = mainWindow();
  return window && PostMessageW(window, WM_CLOSE, 0, 0);
}

void setCloseListener(std::function<void()> listener) {
  std::lock_guard lock(closeListener().mutex);
  closeListener().listener = std::move(listener);
}

// The shell turns the screen and tells the windows, on the program's thread:
// through its own queue once it runs, else when the program next idles.
void requestRotation() {
  if (!requestScreenRotation()) requestOnProgramThread(rotateScreen);
}
