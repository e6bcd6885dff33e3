/*
 * Holds posted messages, raw input and a quit code behind one mutex, with a counter that lets the
 * reader sleep without missing a post. Each post raises generation_ under the lock and then
 * notifies. The reader notes the generation, looks through the queues, and sleeps only if the
 * number is still the same.
 */
#include "platform/window/message_queue.h"

#include "platform/base/clock.h"

#include <algorithm>
#include <cstdint>

void MessageQueue::post(const MSG& message) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(message);
    ++generation_;
  }
  changed_.notify_all();
}

void MessageQueue::postInput(const InputEvent& event) {
  {
    std::lock_guard lock(mutex_);
    input_.push_back(event);
    ++generation_;
  }
  changed_.notify_all();
}

std::optional<InputEvent> MessageQueue::firstInput() {
  std::lock_guard lock(mutex_);
  if (input_.empty()) return std::nullopt;
  return input_.front();
}

void MessageQueue::dropFirstInput() {
  std::lock_guard lock(mutex_);
  if (!input_.empty()) input_.pop_front();
}

void MessageQueue::postQuit(int exitCode) {
  {
    std::lock_guard lock(mutex_);
    // There is one slot: a second request made before the first is taken replaces its exit code.
    quitCode_ = exitCode;
    ++generation_;
  }
  changed_.notify_all();
}

std::optional<MSG> MessageQueue::takePosted(const MessageFilter& filter, bool remove) {
  std::lock_guard lock(mutex_);
  // Messages the filter skips stay in place, so their order is kept for a later call.
  auto found = std::ranges::find_if(posted_, [&](const MSG& m) { return filter.matches(m.hwnd, m.message); });
  if (found == posted_.end()) return std::nullopt;
  MSG message = *found;
  if (remove) posted_.erase(found);
  return message;
}

std::optional<int> MessageQueue::takeQuit(bool remove) {
  std::lock_guard lock(mutex_);
  std::optional<int> code = quitCode_;
  if (remove) quitCode_.reset();
  return code;
}

void MessageQueue::dropFor(HWND window) {
  std::lock_guard lock(mutex_);
  // Raw input needs no such step, as it has no window until it is routed.
  std::erase_if(posted_, [window](const MSG& m) { return m.hwnd == window; });
}

unsigned MessageQueue::generation() {
  std::lock_guard lock(mutex_);
  return generation_;
}

void MessageQueue::waitForChange(unsigned seen, std::optional<DWORD> timeoutMs) {
  std::unique_lock lock(mutex_);
  // Compared under the lock that posts need, so no post can slip in between this check and the
  // sleep.
  if (generation_ != seen) return;
  if (timeoutMs)
    currentClock().waitFor(changed_, lock, *timeoutMs);
  else
    changed_.wait(lock, [&] { return generation_ != seen; });
}

unsigned MessageQueue::waitForChangeUntil(unsigned seen, DWORD due) {
  std::unique_lock lock(mutex_);
  // The signed difference survives the clock wrapping: due 0x00000010 with now 0xFFFFFFF0 leaves
  // 32 ms, although due is the smaller number.
  while (generation_ == seen && static_cast<std::int32_t>(due - currentClock().now()) > 0)
    currentClock().waitUntil(changed_, lock, due);
  return generation_;
}

void MessageQueue::clear() {
  std::lock_guard lock(mutex_);
  posted_.clear();
  input_.clear();
  quitCode_.reset();
  ++generation_;
}
