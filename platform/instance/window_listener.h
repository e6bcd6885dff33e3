#pragma once
// The socket through which other processes of the user reach one window, and
// the thread that takes their requests. Stopping it removes the socket.

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"

#include <memory>
#include <string>
#include <thread>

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
  WindowListener(std::string path, int listening, int stop, HWND window, RemoteRequestHandler handler);
  void run();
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
