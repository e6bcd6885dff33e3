#pragma once
// A daemon the tests start and stop: its output goes to a file in the test's
// folder, so that a daemon that fails to start can be reported in its own words.

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/types.h>

class DaemonProcess {
public:
  // Starts `argv` with `environment` added to the test's own; output to `logPath`.
  DaemonProcess(std::vector<std::string> argv, std::vector<std::string> environment, std::string logPath);
  ~DaemonProcess();
  DaemonProcess(const DaemonProcess&) = delete;
  DaemonProcess& operator=(const DaemonProcess&) = delete;

  bool running();
  // SIGTERM, then SIGKILL if it is still there after `limit`.
  void stop(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
  // What it wrote so far, for a failure message.
  std::string output() const;
  const std::string& name() const { return name_; }

private:
  std::string name_;
  std::string logPath_;
  pid_t pid_ = -1;
};

// `what`, with the end of what each daemon there (not null) wrote.
std::string daemonsSaid(const std::string& what, std::initializer_list<const DaemonProcess*> daemons);
