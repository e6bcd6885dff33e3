#include "device/session/phone_event_listeners.h"

#include <utility>

int PhoneEventListeners::add(PhoneEventSink listener) {
  std::lock_guard lock(mutex_);
  listeners_.emplace(nextId_, std::move(listener));
  return nextId_++;
}

void PhoneEventListeners::remove(int id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

// Under the lock, so that a listener being removed is not in a call.
void PhoneEventListeners::tell(DWORD time, const PhoneEvent& event) {
  std::lock_guard lock(mutex_);
  for (const auto& [id, listener] : listeners_) listener(time, event);
}
