/*
 * Passes lines from any thread to one writing thread through a queue guarded by mutex_. The
 * writing thread takes a line out under the lock but writes it with the lock released, so a slow
 * output never holds up put(). A failed write sets ended_, after which put() discards its lines.
 * Destruction drains the queue and joins the thread, so no put() may still be running or follow.
 */
#include "device/session/line_writer.h"

#include "platform/base/thread_name.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

// thread_ is declared last, so run() starts only after the members it uses are initialised.
LineWriter::LineWriter(int fd, const char* role, DropNote note, std::size_t capacity)
    : fd_(fd), note_(std::move(note)), capacity_(capacity), thread_([this, role] { run(role); }) {}

LineWriter::~LineWriter() {
  {
    std::lock_guard lock(mutex_);
    if (dropped_ > 0 && !ended_) queue(note_(dropped_));
    finishing_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void LineWriter::put(std::string line) {
  {
    std::lock_guard lock(mutex_);
    if (ended_) return;
    // With capacity 100 and 90 bytes queued, a line of 20 is dropped; an empty queue takes a line
    // of any size.
    auto full = [this](std::size_t more) { return !lines_.empty() && queuedBytes_ + more > capacity_; };
    if (full(line.size())) {
      ++dropped_;
      return;
    }
    if (dropped_ > 0) {
      std::string note = note_(dropped_);
      // Note and line go in together or not at all; otherwise this line joins the count for a
      // later note.
      if (full(note.size() + line.size())) {
        ++dropped_;
        return;
      }
      queue(std::move(note));
      dropped_ = 0;
    }
    queue(std::move(line));
  }
  queued_.notify_one();
}

void LineWriter::queue(std::string line) {
  queuedBytes_ += line.size();
  lines_.push_back(std::move(line));
}

void LineWriter::run(const char* role) {
  nameThisThread(role);
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return finishing_ || !lines_.empty(); });
    // Empty here means finishing_ is set, so what was queued before has been written.
    if (lines_.empty()) return;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    queuedBytes_ -= line.size();
    lock.unlock();
    const bool written = writeWhole(line);
    lock.lock();
    if (!written) {
      ended_ = true;
      lines_.clear();
      queuedBytes_ = 0;
      return;
    }
  }
}

// An output opened without blocking (a terminal shared with another program,
// say) is waited on here, on this thread only.
bool LineWriter::writeWhole(const std::string& line) const {
  for (std::size_t done = 0; done < line.size();) {
    ssize_t put = write(fd_, line.data() + done, line.size() - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd writable{fd_, POLLOUT, 0};
      if (poll(&writable, 1, -1) < 0 && errno != EINTR) return false;
    } else if (put == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}
