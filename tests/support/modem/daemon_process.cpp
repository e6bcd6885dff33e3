/*
 * Spawns a daemon with its output in a log file, watches whether it lives, and ends it. pid_ is
 * the state that ties the methods together: it is set by the spawn and goes back to -1 as soon as
 * the process has been reaped, by running() or by stop(). The log is read back from disk on
 * demand, so it can be quoted while the daemon runs or after it has ended.
 */
#include "tests/support/modem/daemon_process.h"

#include "tests/support/spawn_lists.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// An empty `argv` throws from at(0) before anything is started.
DaemonProcess::DaemonProcess(std::vector<std::string> argv, std::vector<std::string> environment, std::string logPath)
    : name_(argv.at(0)), logPath_(std::move(logPath)) {
  environment = environmentWith(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of standard output, which it copies; sharing one open file keeps the
  // two streams from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Nothing else of the test's: a daemon holding a pipe's end to a program
  // started before it would keep that program from seeing the pipe's end.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  int result = posix_spawnp(&pid_, name_.c_str(), &actions, nullptr, nullTerminated(argv).data(),
                            nullTerminated(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (result != 0) throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(result));
}

DaemonProcess::~DaemonProcess() { stop(); }

bool DaemonProcess::running() {
  if (pid_ < 0) return false;
  int status;
  // Reaping frees the process number for reuse, so it is forgotten at once and stop() can't signal
  // a stranger.
  if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
  return pid_ >= 0;
}

void DaemonProcess::stop(std::chrono::milliseconds limit) {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (pid_ >= 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

std::string daemonsSaid(const std::string& what, std::initializer_list<const DaemonProcess*> daemons) {
  std::string text = what;
  for (const DaemonProcess* daemon : daemons)
    if (daemon) {
      // The end of a debug log says why; the plugin list before it does not.
      std::string output = daemon->output();
      // Of 10000 bytes the first 4000 are left out.
      if (output.size() > 6000) output = "..." + output.substr(output.size() - 6000);
      text += "\n--- " + daemon->name() + " said:\n" + output;
    }
  return text;
}

std::string DaemonProcess::output() const {
  std::ifstream file(logPath_);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
