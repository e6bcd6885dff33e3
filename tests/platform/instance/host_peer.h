#pragma once
// instance_peer --host: another process that shares a window of its own and
// tells what was posted to it.

#include <string>
#include <vector>

#include <sys/types.h>

class HostPeer {
public:
  // Returns once the window is shared.
  HostPeer(const std::string& className, const std::string& title);
  ~HostPeer();
  HostPeer(const HostPeer&) = delete;
  HostPeer& operator=(const HostPeer&) = delete;

  bool ready() const { return ready_; }
  // The next `count` messages posted to the window, as "message wParam lParam".
  std::vector<std::string> posted(std::size_t count);
  // Ends the process; its exit code.
  int finish();

private:
  bool readLine(std::string& line);

  pid_t pid_ = -1;
  int channel_ = -1;
  std::string buffered_;
  bool ready_ = false;
};
