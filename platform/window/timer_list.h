#pragma once
// The timers of the program's thread, on the platform clock.

#include "platform/window/message_filter.h"
#include "platform/window/timer.h"

#include <optional>
#include <vector>

class TimerList {
public:
  // Sets or replaces the timer (window, id), due `intervalMs` after `now`.
  void set(HWND window, UINT_PTR id, DWORD intervalMs, TIMERPROC procedure, DWORD now);
  bool kill(HWND window, UINT_PTR id);
  void killAllOf(HWND window);
  Timer* find(HWND window, UINT_PTR id);
  // A free id for a thread timer.
  UINT_PTR newThreadTimerId();

  // The most overdue timer the filter matches; restarted from `now` when `restart`.
  std::optional<Timer> takeDue(const MessageFilter& filter, DWORD now, bool restart);
  // Milliseconds until the next timer the filter matches is due.
  std::optional<DWORD> untilNext(const MessageFilter& filter, DWORD now) const;
  void clear() { timers_.clear(); }

private:
  std::vector<Timer> timers_;
  UINT_PTR nextThreadId_ = 1;
};
