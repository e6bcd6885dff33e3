#pragma once
// The millisecond clock and sleeping, behind one replaceable seam so that tests
// control time. The clock is 32 bits and wraps every 2^32 ms, like the phone's.

#include "platform/base/types.h"

#include <condition_variable>
#include <mutex>

class Clock {
public:
  virtual ~Clock() = default;
  virtual DWORD now() = 0;
  virtual void sleep(DWORD ms) = 0;
  // Sleeps until the clock reads `due` (at once when that is no later than now,
  // by the signed difference). The default sleeps the whole milliseconds left;
  // the real clock wakes at the start of that millisecond, not part-way into it.
  virtual void sleepUntil(DWORD due);
  // Blocks on `wake` for up to `ms` of this clock's time; `lock` is held on
  // entry and on return, and the caller rechecks what it waits for. The
  // default sleeps instead, so a test clock whose sleep moves time on lets a
  // waiting message loop reach its next timer at once.
  virtual void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD ms);
  // The same until the clock reads `due` (at once when that is no later than
  // now, by the signed difference). The default waits for the whole
  // milliseconds left; the real clock wakes at the start of that millisecond,
  // as sleepUntil does.
  virtual void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD due);
};

// The clock in force; the real one until a test installs another.
Clock& currentClock();
// Installs `clock` (not owned) and returns the one it replaces; nullptr restores the real clock.
Clock* installClock(Clock* clock);

DWORD timeGetTime();
void Sleep(DWORD ms);
