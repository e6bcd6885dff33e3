#pragma once
// An open stream of the run time: UTF-8 bytes behind, UTF-16 units in front.

#include <cstddef>
#include <cstdint>
#include <string>

namespace crt {

struct FILE {
  static constexpr std::size_t bufferSize = 1 << 16;

  int fd = -1;
  bool forWriting = false;
  // A read or write failed: the stream can't be trusted any more. `error` says why.
  bool failed = false;
  int error = 0;
  // Writing goes to `temporary`, which replaces `target` when the stream closes
  // whole; both are names in the open folder `folder` (not the stream's), where the
  // file `name` stands for was found, its links followed.
  std::string name;
  int folder = -1;
  std::string target;
  std::string temporary;

  std::string bytes;            // read ahead, or waiting to be written
  std::size_t readFrom = 0;     // next unread byte of `bytes`
  std::uint64_t readLeft = 0;   // bytes that may still be read from the file
  std::u16string pendingUnits;  // units already decoded, not yet handed out (first last)
  char16_t pendingHigh = 0;     // first half of a pair to write
};

}  // namespace crt
