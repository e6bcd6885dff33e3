#include "platform/instance/window_listener.h"

#include "platform/base/thread_name.h"
#include "platform/instance/unix_socket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr int BACKLOG = 4;
// Requests are one-shot; more connections than this at once are turned away.
constexpr std::size_t MOST_CONNECTIONS = 8;

// Frees the path of a socket whose process is gone; false when the path must be left alone.
bool clearStalePath(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (!S_ISSOCK(status.st_mode)) return false;
  int probe = connectTo(path);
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
  struct stat status {};
  if (lstat(path_.c_str(), &status) == 0) {
    device_ = status.st_dev;
    inode_ = status.st_ino;
  }
  thread_ = std::thread([this] { run(); });
}

WindowListener::~WindowListener() {
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(stop_, &one, sizeof one);
  thread_.join();
  struct stat status {};
  if (lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
    unlink(path_.c_str());
  close(listening_);
  close(stop_);
}

void WindowListener::run() {
  nameThisThread("listen");
  std::vector<pollfd> watched{{stop_, POLLIN, 0}, {listening_, POLLIN, 0}};
  for (;;) {
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) break;
    for (std::size_t i = 2; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      if (!serve(watched[i].fd)) {
        close(watched[i].fd);
        watched[i].fd = -1;
      }
    }
    std::erase_if(watched, [](const pollfd& entry) { return entry.fd < 0; });
    if (watched[1].revents & POLLIN) {
      int connection = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (connection < 0) continue;
      if (!peerIsSameUser(connection) || watched.size() - 2 >= MOST_CONNECTIONS)
        close(connection);
      else
        watched.push_back({connection, POLLIN, 0});
    }
  }
  for (std::size_t i = 2; i < watched.size(); ++i) close(watched[i].fd);
}

// One packet; false when the connection is to end: the peer hung up, or sent
// a short, long or unknown packet.
bool WindowListener::serve(int connection) {
  RemoteRequest request;
  char packet[sizeof request + 1];
  ssize_t size = recv(connection, packet, sizeof packet, MSG_TRUNC);
  if (size < 0) return errno == EAGAIN || errno == EINTR;
  if (size != ssize_t(sizeof request)) return false;
  std::memcpy(&request, packet, sizeof request);
  if (!isAllowedRequest(request)) return false;
  handler_(window_, request);
  return true;
}
