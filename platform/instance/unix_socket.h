#pragma once
// Unix-domain sequenced-packet sockets, as both ends of a window's channel use them.

#include <chrono>
#include <optional>
#include <string>

#include <sys/un.h>

// nullopt when the path is too long for a socket address.
std::optional<sockaddr_un> socketAddress(const std::string& path);
// A new non-blocking, close-on-exec socket, or -1.
int newSocket();
// A connected, non-blocking, close-on-exec socket, or -1 (errno tells why). Waits
// up to `roomWait` for room when the listener's queue is full.
int connectTo(const std::string& path, std::chrono::milliseconds roomWait);
// True when the process at the other end runs as our effective user.
bool peerIsSameUser(int socket);
// True while the other end has not hung up.
bool peerIsConnected(int socket);
