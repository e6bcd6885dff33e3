/*
 * Keeps the timers in one unsorted vector, keyed by window and id, and scans it for each request.
 * The caller passes the clock reading in, so set, takeDue and untilNext work from the time they
 * are given. A timer stays in the list after it fires and is removed only by kill, killAllOf or
 * clear.
 */
#include "platform/window/timer_list.h"

#include "platform/window/messages.h"

#include <algorithm>

namespace {

// How far past due a reading is; negative while not yet due. Right across the
// wrap as long as intervals stay below 2^31 ms.
std::int32_t overdue(const Timer& timer, DWORD now) { return static_cast<std::int32_t>(now - timer.due); }

}  // namespace

void TimerList::set(HWND window, UINT_PTR id, DWORD intervalMs, TIMERPROC procedure, DWORD now) {
  Timer* timer = find(window, id);
  // Growing the vector can move its elements, so a pointer from an earlier find must not be kept
  // across this call.
  if (!timer) timer = &timers_.emplace_back();
  *timer = Timer{window, id, intervalMs, now + intervalMs, procedure};
}

bool TimerList::kill(HWND window, UINT_PTR id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

void TimerList::killAllOf(HWND window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

Timer* TimerList::find(HWND window, UINT_PTR id) {
  auto found = std::ranges::find_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; });
  return found == timers_.end() ? nullptr : &*found;
}

// Skips ids in use, and 0 once the counter has wrapped, because SetTimer returns 0 for failure.
UINT_PTR TimerList::newThreadTimerId() {
  while (find(nullptr, nextThreadId_) || nextThreadId_ == 0) ++nextThreadId_;
  return nextThreadId_++;
}

// On equal lateness the timer earlier in the list wins. Without `restart` the timer stays due, so
// a later call can return it again.
std::optional<Timer> TimerList::takeDue(const MessageFilter& filter, DWORD now, bool restart) {
  if (!filter.matchesMessage(WM_TIMER)) return std::nullopt;
  Timer* chosen = nullptr;
  for (Timer& timer : timers_)
    if (filter.matchesWindow(timer.window) && overdue(timer, now) >= 0 &&
        (!chosen || overdue(timer, now) > overdue(*chosen, now)))
      chosen = &timer;
  if (!chosen) return std::nullopt;
  Timer taken = *chosen;
  // Counts from `now`, not from the old due time, so missed periods are not made up: due at 100
  // with interval 50 and taken at 230, it is next due at 280.
  if (restart) chosen->due = now + chosen->intervalMs;
  return taken;
}

std::optional<DWORD> TimerList::untilNext(const MessageFilter& filter, DWORD now) const {
  if (!filter.matchesMessage(WM_TIMER)) return std::nullopt;
  std::optional<DWORD> soonest;
  for (const Timer& timer : timers_) {
    if (!filter.matchesWindow(timer.window)) continue;
    // Unsigned subtraction stays right across the wrap: due 5 and now 0xFFFFFFFB give a wait of
    // 10.
    DWORD wait = overdue(timer, now) >= 0 ? 0 : timer.due - now;
    if (!soonest || wait < *soonest) soonest = wait;
  }
  return soonest;
}
