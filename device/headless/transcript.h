#pragma once
// The headless run's output: one event a line, stamped with the milliseconds
// since the run started. Written from the program's and the phone's threads.

#include "platform/base/types.h"

#include <mutex>
#include <ostream>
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
