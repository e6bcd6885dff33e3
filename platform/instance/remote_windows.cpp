/*
 * Maps proxy handles to connected sockets, one per path. A lookup reuses a connection that is
 * still up, or replaces one that has ended. The public methods take the mutex; connect and drop do
 * not, and rely on the caller holding it.
 */
#include "platform/instance/remote_windows.h"

#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"

#include <sys/socket.h>
#include <unistd.h>

HWND RemoteWindows::find(const std::u16string& classKey, const std::u16string& title) {
  auto folder = sharedWindowFolder();
  if (!folder) return nullptr;
  auto path = sharePath(*folder, classKey, title);
  if (!path) return nullptr;
  std::lock_guard lock(mutex_);
  for (auto proxy = proxies_.begin(); proxy != proxies_.end(); ++proxy) {
    if (proxy->second.path != *path) continue;
    if (peerIsConnected(proxy->second.connection)) return proxy->first;
    // Dropping invalidates the iterator, so the loop must end here. The window may have been
    // shared again at this path, hence the new attempt below, which yields a new handle.
    drop(proxy);
    break;
  }
  return connect(*path);
}

HWND RemoteWindows::connect(const std::string& path) {
  int connection = connectTo(path);
  if (connection < 0) return nullptr;
  if (!peerIsSameUser(connection)) {
    close(connection);
    return nullptr;
  }
  // Handles count up from 2^44 in steps of 4 and are not reused, so an old handle cannot come to
  // mean a newer connection.
  auto handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += HANDLE_STEP;
  proxies_.emplace(handle, Proxy{path, connection});
  return handle;
}

bool RemoteWindows::isLive(HWND proxy) {
  std::lock_guard lock(mutex_);
  auto found = proxies_.find(proxy);
  return found != proxies_.end() && peerIsConnected(found->second.connection);
}

bool RemoteWindows::send(HWND proxy, const RemoteRequest& request) {
  std::lock_guard lock(mutex_);
  auto found = proxies_.find(proxy);
  if (found == proxies_.end()) return false;
  // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that could end the
  // process. A full buffer fails too, as the socket does not block, and also drops the proxy.
  ssize_t sent = ::send(found->second.connection, &request, sizeof request, MSG_NOSIGNAL);
  if (sent == ssize_t(sizeof request)) return true;
  drop(found);
  return false;
}

void RemoteWindows::drop(std::map<HWND, Proxy>::iterator proxy) {
  close(proxy->second.connection);
  proxies_.erase(proxy);
}

void RemoteWindows::clear() {
  std::lock_guard lock(mutex_);
  while (!proxies_.empty()) drop(proxies_.begin());
}
