#pragma once
// Our windows that the user's other processes can find: one listener each.
// For the window system's thread.

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"
#include "platform/instance/window_listener.h"

#include <map>
#include <memory>
#include <string>

class SharedWindows {
public:
  explicit SharedWindows(RemoteRequestHandler handler) : handler_(std::move(handler)) {}

  // Nothing happens when the folder is refused or another live window has the same class and title.
  void share(HWND window, const std::u16string& classKey, const std::u16string& title);
  void unshare(HWND window);
  bool isShared(HWND window) const { return listeners_.contains(window); }
  void clear() { listeners_.clear(); }

private:
  bool pathInUse(const std::string& path) const;

  RemoteRequestHandler handler_;
  std::map<HWND, std::unique_ptr<WindowListener>> listeners_;
};
