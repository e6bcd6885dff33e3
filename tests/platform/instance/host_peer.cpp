/*
 * Runs instance_peer --host as a child process over one stream socket: the constructor spawns it
 * and waits for its "ready" line, posted() collects the lines it prints, and finish() closes the
 * socket, which ends the child's input, and then waits for its exit code.
 */
#include "host_peer.h"

#include "tests/support/spawn_lists.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

HostPeer::HostPeer(const std::string& className, const std::string& title) {
  // One socket carries both ways: the host's input and its output.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 drops close-on-exec from the copies, so the child keeps its stdin and stdout while both
  // original ends close at exec.
  for (int target : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], target);
  std::vector<std::string> arguments{INSTANCE_PEER, "--host", className, title};
  if (posix_spawn(&pid_, INSTANCE_PEER, &actions, nullptr, nullTerminated(arguments).data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept this end open, readLine would never see end of file after the child has
  // gone.
  close(ends[1]);
  channel_ = ends[0];
  std::string line;
  ready_ = pid_ > 0 && readLine(line) && line == "ready";
}

HostPeer::~HostPeer() { finish(); }

bool HostPeer::readLine(std::string& line) {
  for (;;) {
    // A chunk may hold several lines or part of one: "7 1 2\n8" yields "7 1 2" and leaves "8" for
    // the next call.
    if (auto end = buffered_.find('\n'); end != std::string::npos) {
      line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return true;
    }
    char chunk[256];
    ssize_t count = read(channel_, chunk, sizeof chunk);
    if (count <= 0) return false;
    buffered_.append(chunk, std::size_t(count));
  }
}

std::vector<std::string> HostPeer::posted(std::size_t count) {
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < count && readLine(line)) lines.push_back(line);
  return lines;
}

int HostPeer::finish() {
  // pid_ goes back to -1 below, so the destructor does nothing after an explicit finish().
  if (pid_ <= 0) return -1;
  close(channel_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
