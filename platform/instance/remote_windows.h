#pragma once
// Stand-ins for the windows of the user's other processes. A proxy handle
// lives while its window can be reached; PostMessageW and SetForegroundWindow on
// it send the few requests the other side takes, and succeed only when the other
// side says it took them. Safe from any thread.

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class RemoteWindows {
public:
  RemoteWindows() = default;
  ~RemoteWindows() { clear(); }
  RemoteWindows(const RemoteWindows&) = delete;
  RemoteWindows& operator=(const RemoteWindows&) = delete;

  // The proxy of another process's window with this class and title, or nullptr.
  HWND find(const std::u16string& classKey, const std::u16string& title);
  // False for any handle but a proxy whose window is still there.
  bool isLive(HWND proxy);
  // False when the handle is no live proxy, or the request went unanswered (a
  // while at most: REMOTE_REPLY_WAIT).
  bool send(HWND proxy, const RemoteRequest& request);
  void clear();

  // Proxies have handles of their own, far above the window system's, with the lowest bit free.
  static bool isProxyHandle(HWND handle) { return reinterpret_cast<std::uintptr_t>(handle) >= FIRST_PROXY_HANDLE; }

private:
  struct Proxy {
    std::string path;
    int connection;
  };
  static constexpr std::uintptr_t FIRST_PROXY_HANDLE = std::uintptr_t{1} << 44;
  static constexpr std::uintptr_t HANDLE_STEP = 4;

  static int connectToSameUser(const std::string& path);
  bool reachable(Proxy& proxy);
  void drop(std::map<HWND, Proxy>::iterator proxy);

  std::mutex mutex_;
  std::map<HWND, Proxy> proxies_;
  std::uintptr_t nextHandle_ = FIRST_PROXY_HANDLE;
};
