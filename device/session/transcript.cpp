/*
 * Stamps or prefixes a run's output lines and hands them to LineWriter queues. Transcript lines go
 * to their object's own writer; error lines go to the writer a living ErrorOutput has registered,
 * or straight to standard error without one. The mutex in QueuedErrors guards that registration.
 */
#include "device/session/transcript.h"

#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"

#include <mutex>

namespace {

std::string errorLine(const std::string& message) { return "tervalo: " + message + "\n"; }

struct QueuedErrors {
  std::mutex mutex;
  LineWriter* writer = nullptr;
};

QueuedErrors& queuedErrors() {
  static QueuedErrors installed;
  return installed;
}

void writeAtOnce(const std::string& line) {
  for (std::size_t done = 0; done < line.size();) {
    // A write may take only part of the line, so the loop resumes at the first unwritten byte; an
    // error drops the rest.
    ssize_t put = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace

// The note is stamped when the output has moved again and the next line came.
Transcript::Transcript(int fd, DWORD startTime, std::size_t capacity)
    : startTime_(startTime),
      writer_(
          fd, "stdout", [this](std::uint64_t dropped) { return stamped(timeGetTime(), droppedLinesLine(dropped)); },
          capacity) {}

void Transcript::write(DWORD time, std::string_view event) { writer_.put(stamped(time, event)); }

std::string Transcript::stamped(DWORD time, std::string_view event) const {
  // Unsigned subtraction survives a wrap of the clock: start 0xFFFFFFF0 and time 0x10 give 32.
  std::string line = std::to_string(static_cast<DWORD>(time - startTime_));
  line += ' ';
  line += event;
  line += '\n';
  return line;
}

void writeError(const std::string& message) {
  std::string line = errorLine(message);
  {
    // Held through put(), so that ~ErrorOutput, which takes the same lock, can't destroy the
    // writer during it.
    std::lock_guard lock(queuedErrors().mutex);
    if (queuedErrors().writer) {
      queuedErrors().writer->put(std::move(line));
      return;
    }
  }
  writeAtOnce(line);
}

ErrorOutput::ErrorOutput(int fd, std::size_t capacity)
    : writer_(
          fd, "stderr", [](std::uint64_t dropped) { return errorLine(droppedLinesLine(dropped)); }, capacity) {
  std::lock_guard lock(queuedErrors().mutex);
  queuedErrors().writer = &writer_;
}

ErrorOutput::~ErrorOutput() {
  std::lock_guard lock(queuedErrors().mutex);
  queuedErrors().writer = nullptr;
}
