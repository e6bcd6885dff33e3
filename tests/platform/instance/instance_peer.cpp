// The other process in the tests of shared windows.
//   instance_peer CLASS TITLE: finds the window, checks that a message outside
//     the whitelist is refused, posts WM_SHOWWINDOW (7, 9) and brings it forward.
//     Exit codes say how far it got.
//   instance_peer --host CLASS TITLE: shares a window of its own, says "ready",
//     prints each message posted to it (message wParam lParam, a line each)
//     until it has been brought forward, and ends when its input does.

#include "platform/window/api.h"
#include "platform/window/messages.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

namespace {

enum PeerResult {
  Done = 0,
  Usage = 2,
  NotFound = 3,
  NotAWindow = 4,
  ShowFailed = 5,
  ForwardFailed = 6,
  OtherMessagePassed = 7,
  HostFailed = 8
};

std::u16string wide(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

int visit(const std::u16string& className, const std::u16string& title) {
  HWND window = FindWindowW(className.c_str(), title.c_str());
  if (!window) return NotFound;
  if (!IsWindow(window)) return NotAWindow;
  if (PostMessageW(window, WM_CLOSE, 0, 0)) return OtherMessagePassed;
  if (!PostMessageW(window, WM_SHOWWINDOW, 7, 9)) return ShowFailed;
  if (!SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | 1))) return ForwardFailed;
  return Done;
}

int host(const std::u16string& className, const std::u16string& title) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.lpszClassName = className.c_str();
  windowClass.hInstance = reinterpret_cast<HINSTANCE>(0x400000);
  if (!RegisterClassW(&windowClass)) return HostFailed;
  if (!CreateWindowExW(0, className.c_str(), title.c_str(), 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr))
    return HostFailed;
  std::printf("ready\n");
  std::fflush(stdout);
  // The limit only ends a test that would hang.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  MSG message{};
  while (std::chrono::steady_clock::now() < deadline) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    std::printf("%u %llu %lld\n", message.message, static_cast<unsigned long long>(message.wParam),
                static_cast<long long>(message.lParam));
    std::fflush(stdout);
    if (message.message == WM_BRING_FORWARD_REQUEST) break;
  }
  char byte;
  while (read(STDIN_FILENO, &byte, 1) > 0) {
  }
  return Done;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) return visit(wide(argv[1]), wide(argv[2]));
  if (argc == 4 && std::string(argv[1]) == "--host") return host(wide(argv[2]), wide(argv[3]));
  return Usage;
}
