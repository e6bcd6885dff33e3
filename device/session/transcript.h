#pragma once
// What a run says: its transcript on standard output, one event a line, stamped
// with the milliseconds since the run started (written from the program's and
// the phone's threads); and the process's own complaints on standard error.

#include "platform/base/types.h"

#include <unistd.h>

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

class Transcript {
public:
  Transcript(std::ostream& out, DWORD startTime) : out_(out), startTime_(startTime) {}
  void write(DWORD time, std::string_view event) {
    std::lock_guard lock(mutex_);
    out_ << static_cast<DWORD>(time - startTime_) << ' ' << event << '\n' << std::flush;
  }

private:
  std::mutex mutex_;
  std::ostream& out_;
  DWORD startTime_;
};

// A line on standard error, "tervalo: " first. Safe from any thread: one write,
// so that lines from different threads stay whole.
inline void writeError(const std::string& message) {
  std::string line = "tervalo: " + message + "\n";
  for (std::size_t done = 0; done < line.size();) {
    ssize_t put = write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
}
