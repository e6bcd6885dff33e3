#pragma once
// The socket through which other processes of the user reach one window, and
// the thread that takes their requests. A connection that stays silent for
// IDLE_CONNECTION_LIMIT is closed. Stopping it removes the socket.

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

class WindowListener {
public:
  // nullptr when the path is taken by a live listener, is not a socket, or cannot be bound.
  // A socket left behind by a process that ended is replaced.
  static std::unique_ptr<WindowListener> open(const std::string& path, HWND window, RemoteRequestHandler handler);
  ~WindowListener();
  WindowListener(const WindowListener&) = delete;
  WindowListener& operator=(const WindowListener&) = delete;

  const std::string& path() const { return path_; }

private:
  struct Connection {
    int fd;
    std::chrono::steady_clock::time_point heard;  // accepted, or its last request
    bool ended;                                   // it hung up, or sent what is not taken
  };

  WindowListener(std::string path, int listening, int stop, HWND window, RemoteRequestHandler handler);
  void run();
  std::chrono::steady_clock::time_point acceptAll(std::vector<Connection>& connections);
  bool serve(int connection);

  std::string path_;
  int listening_;
  int stop_;  // an eventfd written to end the thread
  HWND window_;
  RemoteRequestHandler handler_;
  dev_t device_ = 0;  // which file is ours, so that we never remove another's socket
  ino_t inode_ = 0;
  std::thread thread_;
};
