/*
 * Raises the process's descriptor limit and waits for a peer to close a connection, both by plain
 * system calls.
 */
#include "tests/support/descriptors.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

rlim_t raiseDescriptorLimit(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  // With soft 1024, hard 4096 and 10000 wanted, this gives 4096.
  limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, wanted));
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  return limit.rlim_cur;
}

bool closedByPeer(int fd, std::chrono::milliseconds timeout) {
  pollfd watched{fd, POLLIN, 0};
  // Raised to at least 0, as poll takes a negative timeout for no limit.
  if (poll(&watched, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 0))) != 1)
    return false;
  char byte;
  return recv(fd, &byte, 1, 0) <= 0;
}
