#include "device/script/line_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

LineReader::LineReader(int fd) : fd_(fd), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LineReader::~LineReader() {
  if (wake_ >= 0) close(wake_);
}

void LineReader::stop() {
  if (wake_ < 0) return;
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wake_, &one, sizeof one);
}

LineReader::Result LineReader::next(std::string& line) {
  for (;;) {
    std::size_t end = buffered_.find('\n');
    if (skipping_) {
      if (end != std::string::npos || ended_) {
        buffered_.erase(0, end == std::string::npos ? buffered_.size() : end + 1);
        skipping_ = false;
        return Result::tooLong;
      }
      buffered_.clear();
    } else if (end != std::string::npos && end <= maxLineBytes) {
      line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return Result::line;
    } else if (end != std::string::npos || buffered_.size() > maxLineBytes) {
      skipping_ = true;
      continue;
    } else if (ended_) {
      if (buffered_.empty()) return Result::end;
      line = std::move(buffered_);
      buffered_.clear();
      return Result::line;
    }
    if (!readMore()) return Result::end;
  }
}

// False once stop() was called; the end of the input sets ended_.
bool LineReader::readMore() {
  pollfd watched[] = {{wake_, POLLIN, 0}, {fd_, POLLIN, 0}};
  int ready = poll(watched, 2, -1);
  if (ready < 0) {
    if (errno != EINTR) ended_ = true;
    return true;
  }
  if (watched[0].revents) return false;
  if (!watched[1].revents) return true;
  char chunk[4096];
  ssize_t count = read(fd_, chunk, sizeof chunk);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (count <= 0)
    ended_ = true;
  else
    buffered_.append(chunk, static_cast<std::size_t>(count));
  return true;
}
