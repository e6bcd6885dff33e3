/*
 * Wraps the socket calls shared by the listening and connecting ends, reporting failure through
 * return values.
 */
#include "platform/instance/unix_socket.h"

#include <poll.h>
#include <sys/socket.h>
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

int connectTo(const std::string& path) {
  auto address = socketAddress(path);
  if (!address) return -1;
  int connection = newSocket();
  if (connection < 0) return -1;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    // close may overwrite errno, and clearStalePath relies on the connect error to tell a refused
    // connection from other failures.
    int error = errno;
    close(connection);
    errno = error;
    return -1;
  }
  return connection;
}

bool peerIsSameUser(int socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // The kernel supplies these credentials, so the peer cannot choose them by what it sends.
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
    return false;
  return credentials.uid == geteuid();
}

bool peerIsConnected(int socket) {
  // A zero timeout makes this a snapshot. Waiting data is not watched for; a hang-up, a socket
  // error or a failing poll each gives a non-zero result and counts as disconnected.
  pollfd watched{socket, POLLRDHUP, 0};
  return poll(&watched, 1, 0) == 0;
}
