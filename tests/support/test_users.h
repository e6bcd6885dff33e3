#pragma once
// Users of the machine made for one test, for the tests of what another user can
// and can't do to the program: made with useradd, each with a group of its own,
// and removed with userdel when the object goes, also when the test fails. Their
// names hold the process id, so that test runs sharing the machine never meet.
// Making users needs root (as the tests run here and in CI); where it can't be
// done, made() is false and whyNot() says why, for the test to fail on.

#include <sys/types.h>

#include <functional>
#include <string>

class TestUser {
public:
  TestUser();
  ~TestUser();
  TestUser(const TestUser&) = delete;
  TestUser& operator=(const TestUser&) = delete;

  bool made() const { return made_; }
  const std::string& whyNot() const { return whyNot_; }
  const std::string& name() const { return name_; }
  uid_t uid() const { return uid_; }
  gid_t gid() const { return gid_; }

  // Gives `path` and everything below it to this user, links themselves included;
  // false when something could not be given.
  [[nodiscard]] bool own(const std::string& path) const;

private:
  std::string name_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  bool created_ = false;  // useradd made it: userdel removes it
  bool made_ = false;     // and it can be used
  std::string whyNot_;
};

// Runs `body` in a child process that has become the user `uid` (group `gid`); the
// child's exit code (body's result), or -1 when it could not become the user or did
// not end normally. In a process with other threads, `body` may make only system calls.
int runAs(uid_t uid, gid_t gid, const std::function<int()>& body);
int runAs(const TestUser& user, const std::function<int()>& body);
// In a child that is about to become `user`: only system calls. False when it can't.
bool becomeUser(uid_t uid, gid_t gid);
