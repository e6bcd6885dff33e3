#pragma once
// The timers of the program's thread, on the platform clock.

#include "platform/base/types.h"
#include "platform/window/message_queue.h"
#include "platform/window/timers.h"

#include <optional>
#include <vector>

// One timer: a window's (hwnd, id) or a thread timer (null hwnd).
struct Timer {
  HWND window = nullptr;
  UINT_PTR id = 0;
  DWORD intervalMs = 0;
  DWORD due = 0;  // platform clock reading; compared across the 32-bit wrap
  TIMERPROC procedure = nullptr;
};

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
