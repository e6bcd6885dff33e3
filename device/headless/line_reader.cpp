#include "device/headless/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

bool LineReader::next(std::string& line, const std::atomic<bool>& stop) {
  for (;;) {
    if (auto end = buffered_.find('\n'); end != std::string::npos) {
      line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return true;
    }
    if (ended_) {
      if (buffered_.empty()) return false;
      line = std::move(buffered_);
      buffered_.clear();
      return true;
    }
    if (stop) return false;

    pollfd readable{fd_, POLLIN, 0};
    int ready = poll(&readable, 1, 50);
    if (ready < 0 && errno != EINTR) ended_ = true;
    if (ready <= 0) continue;

    char chunk[4096];
    ssize_t count = read(fd_, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0)
      ended_ = true;
    else
      buffered_.append(chunk, static_cast<std::size_t>(count));
  }
}
