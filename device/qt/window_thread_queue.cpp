#include "device/qt/window_thread_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <future>
#include <utility>

WindowThreadQueue::WindowThreadQueue()
    : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      notifier_(new QSocketNotifier(wakeUp_, QSocketNotifier::Read, this)) {
  connect(notifier_, &QSocketNotifier::activated, this, [this] { runPosted(); });
}

WindowThreadQueue::~WindowThreadQueue() {
  delete notifier_;
  close(wakeUp_);
}

void WindowThreadQueue::post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
  }
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeUp_, &one, sizeof one);
}

void WindowThreadQueue::run(std::function<void()> work) {
  std::promise<void> done;
  post([&] {
    work();
    done.set_value();
  });
  done.get_future().wait();
}

void WindowThreadQueue::runPosted() {
  std::uint64_t count = 0;
  [[maybe_unused]] ssize_t read = ::read(wakeUp_, &count, sizeof count);
  std::deque<std::function<void()>> taken;
  {
    std::lock_guard lock(mutex_);
    taken.swap(waiting_);
  }
  for (auto& work : taken) work();
}
