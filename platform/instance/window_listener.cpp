#include "platform/instance/window_listener.h"

#include "platform/base/thread_name.h"
#include "platform/instance/unix_socket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// There is no cap on connections: silent ones are closed soon instead, so that no
// one can fill the listener and keep a second start out.
constexpr int BACKLOG = SOMAXCONN;

// Frees the path of a socket whose process is gone; false when the path must be left alone.
bool clearStalePath(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (!S_ISSOCK(status.st_mode)) return false;
  int probe = connectTo(path, REMOTE_REPLY_WAIT);
  if (probe >= 0) {
    close(probe);
    return false;
  }
  return errno == ECONNREFUSED && unlink(path.c_str()) == 0;
}

int bindListening(const sockaddr_un& address) {
  int listening = newSocket();
  if (listening < 0) return -1;
  if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(listening);
    return -1;
  }
  // The folder keeps others out already; the socket's own mode says the same.
  if (chmod(address.sun_path, 0600) != 0 || listen(listening, BACKLOG) != 0) {
    // Once bind succeeds the socket file exists and is ours to remove; the bind failure above
    // leaves the path untouched.
    close(listening);
    unlink(address.sun_path);
    return -1;
  }
  return listening;
}

}  // namespace

std::unique_ptr<WindowListener> WindowListener::open(const std::string& path, HWND window,
                                                     RemoteRequestHandler handler) {
  auto address = socketAddress(path);
  if (!address || !clearStalePath(path)) return nullptr;
  int listening = bindListening(*address);
  if (listening < 0) return nullptr;
  int stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop < 0) {
    close(listening);
    unlink(path.c_str());
    return nullptr;
  }
  return std::unique_ptr<WindowListener>(new WindowListener(path, listening, stop, window, std::move(handler)));
}

WindowListener::WindowListener(std::string path, int listening, int stop, HWND window, RemoteRequestHandler handler)
    : path_(std::move(path)), listening_(listening), stop_(stop), window_(window), handler_(std::move(handler)) {
  // Remembers which file was bound, so the destructor can tell it from one put at the same path
  // later.
  struct stat status {};
  if (lstat(path_.c_str(), &status) == 0) {
    device_ = status.st_dev;
    inode_ = status.st_ino;
  }
  // Started last, since run reads the members set above.
  thread_ = std::thread([this] { run(); });
}

WindowListener::~WindowListener() {
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(stop_, &one, sizeof one);
  thread_.join();
  struct stat status {};
  if (lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_) unlink(path_.c_str());
  close(listening_);
  close(stop_);
}

// Silent connections are closed after their requests are served, so that one whose
// request waits is never taken for silent, however late this thread runs.
void WindowListener::run() {
  nameThisThread("listen");
  std::vector<Connection> connections;
  std::vector<pollfd> watched;
  Clock::time_point acceptFrom = Clock::now();
  for (;;) {
    Clock::time_point now = Clock::now();
    Clock::time_point wake = Clock::time_point::max();
    for (const Connection& connection : connections) wake = std::min(wake, connection.heard + IDLE_CONNECTION_LIMIT);
    bool accepting = now >= acceptFrom;
    if (!accepting) wake = std::min(wake, acceptFrom);
    watched.assign({{stop_, POLLIN, 0}, {accepting ? listening_ : -1, POLLIN, 0}});
    for (const Connection& connection : connections) watched.push_back({connection.fd, POLLIN, 0});
    auto untilWake = std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero()));
    int timeout = wake == Clock::time_point::max() ? -1 : static_cast<int>(untilWake.count());
    if (poll(watched.data(), watched.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) break;
    now = Clock::now();
    for (std::size_t i = 0; i < connections.size(); ++i) {
      if (!watched[i + 2].revents) continue;
      if (serve(connections[i].fd))
        connections[i].heard = now;
      else
        connections[i].ended = true;
    }
    std::erase_if(connections, [now](const Connection& connection) {
      if (!connection.ended && now - connection.heard < IDLE_CONNECTION_LIMIT) return false;
      close(connection.fd);
      return true;
    });
    if (watched[1].revents & POLLIN) acceptFrom = acceptAll(connections);
  }
  for (const Connection& connection : connections) close(connection.fd);
}

// Takes every waiting connection of our user; the others are closed at once. When
// the process is out of descriptors, the connection heard from longest ago makes
// room; with none to close, accepting waits a while. The time accepting may go on.
Clock::time_point WindowListener::acceptAll(std::vector<Connection>& connections) {
  for (;;) {
    int connection = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection >= 0) {
      if (peerIsSameUser(connection))
        connections.push_back({connection, Clock::now(), false});
      else
        close(connection);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno != EMFILE && errno != ENFILE) return Clock::now();
    if (connections.empty()) return Clock::now() + IDLE_CONNECTION_LIMIT;
    auto oldest = std::ranges::min_element(connections, {}, &Connection::heard);
    close(oldest->fd);
    connections.erase(oldest);
  }
}

// One packet, answered once it is handed on; false when the connection is to end:
// the peer hung up, sent a short, long or unknown packet, or takes no reply.
bool WindowListener::serve(int connection) {
  RemoteRequest request;
  char packet[sizeof request + 1];
  ssize_t size = recv(connection, packet, sizeof packet, MSG_TRUNC);
  if (size < 0) return errno == EAGAIN || errno == EINTR;
  if (size != ssize_t(sizeof request)) return false;
  std::memcpy(&request, packet, sizeof request);
  if (!isAllowedRequest(request)) return false;
  handler_(window_, request);
  RemoteReply reply{REMOTE_REPLY_MAGIC, request.kind};
  return send(connection, &reply, sizeof reply, MSG_DONTWAIT | MSG_NOSIGNAL) == ssize_t(sizeof reply);
}
