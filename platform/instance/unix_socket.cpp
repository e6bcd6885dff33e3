#include "platform/instance/unix_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::optional<sockaddr_un> socketAddress(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  address.sun_family = AF_UNIX;
  // The extra byte is the terminator, for which the length check left room.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

int newSocket() { return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

namespace {

int failWith(int connection) {
  int error = errno;
  close(connection);
  errno = error;
  return -1;
}

}  // namespace

// The connect itself blocks, for a while at most: a listener whose queue is full
// takes a moment to make room.
int connectTo(const std::string& path, std::chrono::milliseconds roomWait) {
  auto address = socketAddress(path);
  if (!address) return -1;
  int connection = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (connection < 0) return -1;
  auto wait = std::chrono::duration_cast<std::chrono::microseconds>(roomWait).count();
  timeval limit{static_cast<time_t>(wait / 1000000), static_cast<suseconds_t>(wait % 1000000)};
  if (setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) return failWith(connection);
  if (connect(connection, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
    return failWith(connection);
  if (fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) | O_NONBLOCK) != 0) return failWith(connection);
  return connection;
}

bool peerIsSameUser(int socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) return false;
  return credentials.uid == geteuid();
}

bool peerIsConnected(int socket) {
  // A zero timeout makes this a snapshot. Waiting data is not watched for; a hang-up, a socket
  // error or a failing poll each gives a non-zero result and counts as disconnected.
  pollfd watched{socket, POLLRDHUP, 0};
  return poll(&watched, 1, 0) == 0;
}
