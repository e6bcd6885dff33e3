/*
 * Keeps a mutex-guarded queue that other threads append to and the program's thread empties.
 */
#include "platform/screen/snapshot_publisher.h"

#include "platform/window/messages.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Requests {
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
};

Requests& requests() {
  static Requests all;
  return all;
}

}  // namespace

void requestOnProgramThread(std::function<void()> work) {
  {
    std::lock_guard lock(requests().mutex);
    requests().waiting.push_back(std::move(work));
  }
  // Posted after the work is queued, so a loop woken by it finds the work there.
  PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool runScreenRequests() {
  std::vector<std::function<void()>> taken;
  {
    std::lock_guard lock(requests().mutex);
    // Swapping lets the work run without the lock, so it may make requests itself; those wait for
    // the next pass.
    taken.swap(requests().waiting);
  }
  for (auto& work : taken) work();
  return !taken.empty();
}

void dropScreenRequests() {
  std::lock_guard lock(requests().mutex);
  requests().waiting.clear();
}
