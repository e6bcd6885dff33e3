#pragma once
// Lines written to an output (standard output, standard error) by a thread of
// its own through a bounded queue, so that no writer ever waits on whoever
// reads the output: a frozen terminal or a stalled pipe holds no call.
//
// A line that finds the queue full is dropped and counted; once the output has
// moved and the next line fits, a note of the count goes in first, where the
// lines are missing. An output that refuses a write (its reader gone: EPIPE)
// ends the writing: later lines are let go, and the run goes on without them.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class LineWriter {
public:
  // The note for `dropped` lines, a whole line with its line feed.
  using DropNote = std::function<std::string(std::uint64_t dropped)>;
  static constexpr std::size_t defaultCapacity = std::size_t{4} << 20;

  // Writes to `fd`, which it does not close, on a thread named for `role`
  // (nameThisThread). The queue holds up to `capacity` bytes, and always one line.
  LineWriter(int fd, const char* role, DropNote note, std::size_t capacity = defaultCapacity);
  // Writes what is queued, and the note of any lines dropped since the last,
  // waiting on the output as long as that takes.
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Any thread; never waits on the output. `line` ends in its line feed and is
  // written whole, in one write where the output takes it so, so that lines
  // from here and from another writer on the same output stay whole.
  void put(std::string line);

private:
  void run(const char* role);
  bool writeWhole(const std::string& line) const;
  void queue(std::string line);

  const int fd_;
  const DropNote note_;
  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::string> lines_;
  std::size_t queuedBytes_ = 0;
  std::uint64_t dropped_ = 0;  // since the last note
  bool finishing_ = false;
  bool ended_ = false;  // the output refused a write: nothing more is written
  std::thread thread_;
};
