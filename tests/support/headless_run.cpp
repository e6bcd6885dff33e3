/*
 * Starts the program with pipes on its input and output and a temporary file on its standard
 * error, then follows its transcript against a deadline. readMore() is the one place that reads
 * the output pipe: it cuts the bytes into lines and fills events_ and times_ in step.
 * waitForEvent() and finish() call it in a loop, the first until an event turns up, the second
 * until the output ends. finish() then reaps the process and decodes how it ended.
 */
#include "tests/support/headless_run.h"

#include "tests/support/spawn_lists.h"
#include "tests/support/test_users.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The program, run as `user` when there is one. Run from its descriptor: the user may
// not be able to reach it by its path (a build under a folder only its owner can enter).
pid_t spawn(const TestUser* user, const int (&ends)[3], const int (&others)[2], std::vector<std::string>& args,
            std::vector<std::string>& variables) {
  int binary = open(TERVALO_BINARY, O_RDONLY | O_CLOEXEC);
  EXPECT_GE(binary, 0) << TERVALO_BINARY << ": " << std::strerror(errno);
  // Built before the fork, because the child may not allocate: another thread of the test could
  // have held the allocator's lock at that moment.
  std::vector<char*> argv = nullTerminated(args), envp = nullTerminated(variables);
  pid_t child = fork();
  if (child == 0) {
    // Only system calls from here on.
    for (int target : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(ends[target], target);
    // If the child kept the writing end of its own input, it would never see that input end.
    for (int other : others) close(other);
    if (binary >= 0 && (!user || becomeUser(user->uid(), user->gid()))) fexecve(binary, argv.data(), envp.data());
    // _exit leaves out the exit handlers and stdio buffers copied from the test. finish() reports
    // such a failed start as exit status 127.
    _exit(127);
  }
  if (binary >= 0) close(binary);
  return child;
}

}  // namespace

HeadlessRun::HeadlessRun(const std::string& dataFolder, const std::string& runtimeFolder,
                         const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         const TestUser* user) {
  int input[2], output[2];
  EXPECT_EQ(pipe(input), 0);
  EXPECT_EQ(pipe(output), 0);
  errors_ = fileno(errorFile_);
  std::vector<std::string> args{TERVALO_BINARY, "--headless", "--data-dir", dataFolder};
  args.insert(args.end(), arguments.begin(), arguments.end());
  // The folder through which instances find each other is always the run's own.
  std::vector<std::string> variables{"TERVALO_RUNTIME_DIR=" + runtimeFolder};
  variables.insert(variables.end(), environment.begin(), environment.end());
  variables = environmentWith(variables);
  pid_ = spawn(user, {input[0], output[1], errors_}, {input[1], output[0]}, args, variables);
  EXPECT_GT(pid_, 0);
  // The child has its own copies of these ends. While output[1] stayed open here, reading the
  // transcript could never reach its end.
  close(input[0]);
  close(output[1]);
  input_ = input[1];
  output_ = output[0];
}

HeadlessRun::~HeadlessRun() {
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
  std::fclose(errorFile_);
}

void HeadlessRun::send(const std::string& lines) {
  EXPECT_EQ(write(input_, lines.data(), lines.size()), ssize_t(lines.size()));
}

void HeadlessRun::signal(int number) { kill(pid_, number); }

std::vector<std::string> HeadlessRun::threadNames() const {
  std::vector<std::string> names;
  std::error_code error;
  // With `error` given, a process that is already gone yields an empty list, not an exception.
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name)) names.push_back(name);
  }
  return names;
}

bool HeadlessRun::blocks(int number) const {
  // SigBlk is a hexadecimal mask with signal n at bit n - 1: SIGTERM, 15, is bit 14, so a mask of
  // 4000 has it blocked.
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigBlk:")) return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
  return false;
}

std::vector<std::string> HeadlessRun::errors() const {
  std::vector<std::string> lines;
  std::string text(static_cast<std::size_t>(lseek(errors_, 0, SEEK_END)), '\0');
  // The child writes through the same open file and so shares its offset. pread leaves that offset
  // at the end, where lseek put it; a plain read from the start would move it under the child's
  // next write.
  EXPECT_EQ(pread(errors_, text.data(), text.size(), 0), ssize_t(text.size()));
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// parsed_ carries over between calls, so each event is looked at once: waiting twice for the same
// text needs two occurrences, and events passed over on the way can't be waited for afterwards.
bool HeadlessRun::waitForEvent(const std::string& event, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    while (parsed_ < events_.size())
      if (events_[parsed_++] == event) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !readMore(int(left.count()))) return false;
  }
}

void HeadlessRun::closeInput() {
  if (input_ >= 0) close(input_);
  // The -1 keeps the destructor from closing a number that may by then belong to another file.
  input_ = -1;
}

void HeadlessRun::closeOutput() {
  if (output_ >= 0) close(output_);
  output_ = -1;
}

std::vector<std::string> HeadlessRun::finish(int& exitStatus) {
  closeInput();
  // Draining the pipe before waiting matters: a program blocked on a full pipe would never exit.
  while (readMore()) {
  }
  // With its output closed nothing above waited, so the time limit holds here too.
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline_) {
      ADD_FAILURE() << "the run outlasted its time limit";
      timedOut = true;
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A process ended by a signal has no exit status and gives -1; after SIGKILL endingSignal is 9.
  exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  endingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return events_;
}

bool HeadlessRun::readMore(int timeoutMs) {
  if (timedOut || output_ < 0) return false;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  // Clamped at 0, because poll takes a negative timeout as waiting forever.
  int wait = static_cast<int>(std::max<long long>(left.count(), 0));
  if (timeoutMs >= 0) wait = std::min(wait, timeoutMs);
  pollfd readable{output_, POLLIN, 0};
  if (poll(&readable, 1, wait) <= 0) {
    // Nothing to read may only mean that the caller's shorter timeout passed; the run is killed
    // just when its own deadline is up.
    if (std::chrono::steady_clock::now() >= deadline_) {
      ADD_FAILURE() << "the run outlasted its time limit";
      timedOut = true;
      kill(pid_, SIGKILL);
    }
    return false;
  }
  char chunk[4096];
  ssize_t count = read(output_, chunk, sizeof chunk);
  if (count <= 0) return false;
  partial_.append(chunk, std::size_t(count));
  // A chunk may stop in mid-line; the unfinished rest stays in partial_ for the next call.
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
    std::string line = partial_.substr(0, end);
    // "1500 ready" gives the event "ready" and the time 1500. Without a space, npos + 1 wraps to 0
    // and the whole line is the event.
    std::string event = line.substr(line.find(' ') + 1);
    if (keepTrayEvents || !event.starts_with("tray ")) {
      events_.push_back(event);
      times_.push_back(std::atol(line.c_str()));
    }
  }
  return true;
}

long HeadlessRun::timeOf(const std::string& event) const {
  for (std::size_t i = events_.size(); i-- > 0;)
    if (events_[i] == event) return times_[i];
  return -1;
}
