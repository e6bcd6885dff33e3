#pragma once
// What a run says: its transcript on standard output, one event a line, stamped
// with the milliseconds since the run started when the event happens (from the
// program's, the phone's and the script's threads); and the process's own
// complaints on standard error. Each output is written by a thread of its own
// (line_writer.h), so that no caller waits on whoever reads it.

#include "device/session/line_writer.h"
#include "platform/base/types.h"

#include <unistd.h>

#include <cstddef>
#include <string>
#include <string_view>

class Transcript {
public:
  // Writes to `fd` on the thread "stdout"; what is queued is written before the
  // transcript goes.
  Transcript(int fd, DWORD startTime, std::size_t capacity = LineWriter::defaultCapacity);
  // Any thread; never waits on the output.
  void write(DWORD time, std::string_view event);

private:
  std::string stamped(DWORD time, std::string_view event) const;

  DWORD startTime_;
  LineWriter writer_;
};

// A line on standard error, "tervalo: " first, from any thread. While an
// ErrorOutput lives it goes through that one's queue; else it is written at
// once, in one write, so that lines from different threads stay whole.
void writeError(const std::string& message);

// Standard error written by a thread of its own ("stderr") while this lives;
// what is queued is written before it goes.
class ErrorOutput {
public:
  explicit ErrorOutput(int fd = STDERR_FILENO, std::size_t capacity = LineWriter::defaultCapacity);
  ~ErrorOutput();
  ErrorOutput(const ErrorOutput&) = delete;
  ErrorOutput& operator=(const ErrorOutput&) = delete;

private:
  LineWriter writer_;
};
