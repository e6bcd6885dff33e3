#pragma once
// Descriptors for the tests that open many connections or wait for one to be closed.

#include <sys/resource.h>

#include <chrono>

// Raises the soft limit on this process's open descriptors to `wanted`, as far as
// the hard limit allows, and never lowers it; the limit now, or 0 when it could not
// be read or set. Processes started later inherit it.
rlim_t raiseDescriptorLimit(rlim_t wanted);

// True when the peer closed `fd` unread (it reads the end, or fails) within
// `timeout`. Only system calls, so a child forked from threads may use it.
bool closedByPeer(int fd, std::chrono::milliseconds timeout);
