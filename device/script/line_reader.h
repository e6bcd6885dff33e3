#pragma once
// Reads a script's lines from a file descriptor. It waits for input without a
// timeout, yet ends at once when told to stop from another thread, so a run that
// reads its script from a terminal or an idle pipe costs nothing and still ends
// when the program does.

#include <cstddef>
#include <string>

class LineReader {
public:
  // Longer lines are refused: one costs time and memory in proportion to its length.
  static constexpr std::size_t maxLineBytes = std::size_t{64} * 1024;

  enum class Result {
    line,     // `line` holds the next line, without its line feed
    tooLong,  // the next line was longer than maxLineBytes and has been skipped
    end,      // the input ended, or stop() was called
  };

  explicit LineReader(int fd);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  Result next(std::string& line);
  // From any thread: a waiting next() returns `end` at once, and so do later ones.
  void stop();

private:
  bool readMore();

  int fd_;
  int wake_;  // an eventfd written by stop()
  std::string buffered_;
  bool ended_ = false;
  bool skipping_ = false;  // inside a line that is too long, up to its line feed
};
