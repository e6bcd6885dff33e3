// Run as: instance_peer CLASS TITLE. Exit codes say how far it got.

#include "platform/window/api.h"

#include <cstdint>
#include <string>

enum PeerResult { Done = 0, Usage = 2, NotFound = 3, NotAWindow = 4, ShowFailed = 5, ForwardFailed = 6,
                  OtherMessagePassed = 7 };

int main(int argc, char** argv) {
  if (argc != 3) return Usage;
  std::string className = argv[1], title = argv[2];
  HWND window = FindWindowW(std::u16string(className.begin(), className.end()).c_str(),
                            std::u16string(title.begin(), title.end()).c_str());
  if (!window) return NotFound;
  if (!IsWindow(window)) return NotAWindow;
  if (PostMessageW(window, WM_CLOSE, 0, 0)) return OtherMessagePassed;
  if (!PostMessageW(window, WM_SHOWWINDOW, 7, 9)) return ShowFailed;
  if (!SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | 1))) return ForwardFailed;
  return Done;
}
