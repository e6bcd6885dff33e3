#include "platform/instance/remote_windows.h"

#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

enum class Answer { taken, hungUp, none };

// Sends `request` and waits a while for its reply.
Answer ask(int connection, const RemoteRequest& request) {
  if (send(connection, &request, sizeof request, MSG_NOSIGNAL) != ssize_t(sizeof request)) return Answer::hungUp;
  auto deadline = std::chrono::steady_clock::now() + REMOTE_REPLY_WAIT;
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{connection, POLLIN, 0};
    int ready = poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return Answer::none;
    RemoteReply reply;
    ssize_t size = recv(connection, &reply, sizeof reply, MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (size <= 0) return Answer::hungUp;
    bool matches = size == ssize_t(sizeof reply) && reply.magic == REMOTE_REPLY_MAGIC && reply.kind == request.kind;
    return matches ? Answer::taken : Answer::none;
  }
}

}  // namespace

HWND RemoteWindows::find(const std::u16string& classKey, const std::u16string& title) {
  auto folder = sharedWindowFolder();
  if (!folder) return nullptr;
  auto path = sharePath(*folder, classKey, title);
  if (!path) return nullptr;
  std::lock_guard lock(mutex_);
  for (auto proxy = proxies_.begin(); proxy != proxies_.end(); ++proxy) {
    if (proxy->second.path != *path) continue;
    if (reachable(proxy->second)) return proxy->first;
    drop(proxy);
    return nullptr;
  }
  int connection = connectToSameUser(*path);
  if (connection < 0) return nullptr;
  auto handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += HANDLE_STEP;
  proxies_.emplace(handle, Proxy{*path, connection});
  return handle;
}

int RemoteWindows::connectToSameUser(const std::string& path) {
  int connection = connectTo(path, REMOTE_REPLY_WAIT);
  if (connection >= 0 && !peerIsSameUser(connection)) {
    close(connection);
    return -1;
  }
  return connection;
}

// The window's process closes a connection that stays silent; a proxy connects anew
// while the window is there.
bool RemoteWindows::reachable(Proxy& proxy) {
  if (peerIsConnected(proxy.connection)) return true;
  int connection = connectToSameUser(proxy.path);
  if (connection < 0) return false;
  close(proxy.connection);
  proxy.connection = connection;
  return true;
}

bool RemoteWindows::isLive(HWND proxy) {
  std::lock_guard lock(mutex_);
  auto found = proxies_.find(proxy);
  return found != proxies_.end() && reachable(found->second);
}

// A request that meets a connection closed as silent just before it went (this
// process ran late) goes again on a new one, for a while at most.
bool RemoteWindows::send(HWND proxy, const RemoteRequest& request) {
  std::lock_guard lock(mutex_);
  auto found = proxies_.find(proxy);
  if (found == proxies_.end()) return false;
  auto deadline = std::chrono::steady_clock::now() + REMOTE_REPLY_WAIT;
  while (reachable(found->second)) {
    Answer answer = ask(found->second.connection, request);
    if (answer == Answer::taken) return true;
    if (answer == Answer::none || std::chrono::steady_clock::now() >= deadline) break;
  }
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
