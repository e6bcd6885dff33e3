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
  // Blocks on `wake` for up to `ms` of this clock's time; `lock` is held on
  // entry and on return, and the caller rechecks what it waits for. The
  // default sleeps instead, so a test clock whose sleep moves time on lets a
  // waiting message loop reach its next timer at once.
  virtual void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD ms);
};

// The clock in force; the real one until a test installs another.
Clock& currentClock();
// Installs `clock` (not owned) and returns the one it replaces; nullptr restores the real clock.
Clock* installClock(Clock* clock);

DWORD timeGetTime();
void Sleep(DWORD ms);
