#pragma once
// An open stream of the run time: UTF-8 bytes behind, UTF-16 units in front.

#include <cstddef>
#include <string>

namespace crt {

struct FILE {
  static constexpr std::size_t bufferSize = 1 << 16;

  int fd = -1;
  bool forWriting = false;
  // A write failed: the stream can't be trusted any more.
  bool failed = false;
  // Writing goes to `temporary`, which replaces `target` when the stream closes whole.
  std::string target;
  std::string temporary;

  std::string bytes;          // read ahead, or waiting to be written
  std::size_t readFrom = 0;   // next unread byte of `bytes`
  char16_t pendingLow = 0;    // second half of a pair already read
  char16_t pendingHigh = 0;   // first half of a pair to write
};

}  // namespace crt
