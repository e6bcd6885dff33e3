#include "tests/support/test_users.h"

#include "tests/support/spawn_lists.h"

#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The exit status of a tool, or -1 when it could not be run.
int runTool(std::vector<std::string> arguments) {
  pid_t tool = -1;
  if (posix_spawn(&tool, arguments[0].c_str(), nullptr, nullptr, nullTerminated(arguments).data(), environ) != 0)
    return -1;
  int status = 0;
  waitpid(tool, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs it again while another run of useradd or userdel holds the password files
// (exit statuses 1 and 10, "try again later"), for a while at most.
int runToolPatiently(const std::vector<std::string>& arguments) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    int status = runTool(arguments);
    if ((status != 1 && status != 10) || std::chrono::steady_clock::now() >= deadline) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace

TestUser::TestUser() {
  static std::atomic<int> count{0};
  name_ = "tervalo-" + std::to_string(getpid()) + "-" + std::to_string(++count);
  if (geteuid() != 0) {
    whyNot_ = "making the user " + name_ + " needs root; run the tests as root, as CI does";
    return;
  }
  int status = runToolPatiently({"/usr/sbin/useradd", "--no-create-home", "--user-group", "--shell",
                                 "/usr/sbin/nologin", "--home-dir", "/nonexistent", name_});
  if (status != 0) {
    whyNot_ = "useradd " + name_ + " failed with status " + std::to_string(status);
    return;
  }
  created_ = true;
  passwd* entry = getpwnam(name_.c_str());
  if (!entry) {
    whyNot_ = "useradd made " + name_ + ", but it can't be looked up";
    return;
  }
  uid_ = entry->pw_uid;
  gid_ = entry->pw_gid;
  made_ = true;
}

TestUser::~TestUser() {
  if (created_) runToolPatiently({"/usr/sbin/userdel", name_});
}

bool TestUser::own(const std::string& path) const {
  if (lchown(path.c_str(), uid_, gid_) != 0) return false;
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) return true;
  bool all = true;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
    all = lchown(entry.path().c_str(), uid_, gid_) == 0 && all;
  return all && !error;
}

bool becomeUser(uid_t uid, gid_t gid) { return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0; }

int runAs(uid_t uid, gid_t gid, const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) _exit(becomeUser(uid, gid) ? body() : 100);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

int runAs(const TestUser& user, const std::function<int()>& body) { return runAs(user.uid(), user.gid(), body); }
