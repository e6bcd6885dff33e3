#pragma once
// Runs the program on a thread of its own, which becomes the platform's
// program thread, while the process's main thread serves a screen or plays a
// script. Snapshots are published from the program's first idle moment to its end.

#include <functional>
#include <thread>

// The whole program: its record built, WinMain, the record torn down (which
// saves the lists). Returns WinMain's exit code. It may run again in the same
// process once it has returned: each run starts on a window system that has
// forgotten the last one, as a new process would.
int runTervalo();

class ProgramHost {
public:
  using Program = std::function<int()>;
  using EndListener = std::function<void(int exitCode)>;

  // Starts `program` at once. `ended` is called on the program's thread once
  // the program has returned, with its exit code.
  explicit ProgramHost(EndListener ended = {}, Program program = runTervalo);
  // Waits for the program's end.
  ~ProgramHost();
  ProgramHost(const ProgramHost&) = delete;
  ProgramHost& operator=(const ProgramHost&) = delete;

  // Waits for the program's end; its exit code.
  int wait();

private:
  void run(const Program& program, const EndListener& ended);

  int exitCode_ = 0;
  std::thread thread_;
};
