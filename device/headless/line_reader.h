#pragma once
// Reads lines from a file descriptor without blocking past a stop request, so a
// run that reads its script from a terminal can still end when the program does.

#include <atomic>
#include <string>

class LineReader {
public:
  explicit LineReader(int fd) : fd_(fd) {}

  // False at the end of the input or once `stop` is set.
  bool next(std::string& line, const std::atomic<bool>& stop);

private:
  int fd_;
  std::string buffered_;
  bool ended_ = false;
};
