#include "device/contacts/read_hand_over.h"

#include "platform/base/clock.h"

#include <utility>

void ReadHandOver::startRead() {
  {
    std::lock_guard lock(mutex_);
    if (reading_) return;
    reading_ = true;
  }
  // Outside the lock: a source may end its read before this returns.
  start_();
}

std::optional<ContactsRead> ReadHandOver::take(std::chrono::milliseconds wait) {
  const auto waitMs = static_cast<DWORD>(wait.count());
  startRead();
  std::unique_lock lock(mutex_);
  DWORD start = timeGetTime();
  while (reading_) {
    DWORD waited = timeGetTime() - start;
    if (waited >= waitMs) break;
    currentClock().waitFor(ended_, lock, waitMs - waited);
  }
  if (!latest_ || !latest_->whole) return latest_;
  return std::exchange(latest_, std::nullopt);
}

void ReadHandOver::finished(ContactsRead read) {
  {
    std::lock_guard lock(mutex_);
    latest_ = std::move(read);
    reading_ = false;
  }
  ended_.notify_all();
}
