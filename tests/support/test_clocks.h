#pragma once
// Clocks for tests: time moves only when a test says so.

#include "platform/base/clock.h"
#include "tests/support/test_clocks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <vector>

// A clock that moves only when told to, or when someone sleeps on it. Safe to
// read from any thread, as the phone's thread stamps its events with it.
class ManualClock : public Clock {
public:
  explicit ManualClock(DWORD start = 1000) : time_(start) {}
  DWORD now() override { return time_.load(); }
  void sleep(DWORD ms) override { time_ += ms; }
  void advance(DWORD ms) { time_ += ms; }
  void set(DWORD time) { time_ = time; }

private:
  std::atomic<DWORD> time_;
};

// A manual clock that runs scheduled actions when time reaches them, so a test
// can make the phone change while the program waits.
class ScriptedClock : public ManualClock {
public:
  using ManualClock::ManualClock;

  void at(DWORD time, std::function<void()> action) { actions_.push_back({time, std::move(action)}); }

  void sleep(DWORD ms) override {
    ++sleeps_;
    ManualClock::sleep(ms);
    runDueActions();
  }

  // A wait ends early at the first action it reaches, which may have posted
  // what the waiter waits for; the waiter looks again and waits on.
  void waitFor(std::condition_variable&, std::unique_lock<std::mutex>& lock, DWORD ms) override {
    lock.unlock();
    ++sleeps_;
    DWORD step = ms;
    for (const Action& action : actions_)
      if (overdue(action) < 0) step = std::min(step, action.time - now());
    ManualClock::sleep(step);
    runDueActions();
    lock.lock();
  }

  // How often someone slept on the clock.
  int sleeps() const { return sleeps_; }

private:
  struct Action {
    DWORD time;
    std::function<void()> run;
  };

  // Due by the signed difference, so a schedule may span the wrap of the clock;
  // one sleep may pass several, which run in the order of their times.
  void runDueActions() {
    for (;;) {
      auto earliest = actions_.end();
      for (auto it = actions_.begin(); it != actions_.end(); ++it)
        if (overdue(*it) >= 0 && (earliest == actions_.end() || overdue(*it) > overdue(*earliest))) earliest = it;
      if (earliest == actions_.end()) return;
      auto run = std::move(earliest->run);
      actions_.erase(earliest);
      run();
    }
  }

  std::int32_t overdue(const Action& action) { return static_cast<std::int32_t>(now() - action.time); }

  std::vector<Action> actions_;
  int sleeps_ = 0;
};

// A manual clock whose waits on a condition last for real until they are
// woken, up to 30 s, and move time on only when nothing woke them: a wait the
// code bounds for a phone's user lasts as long as another thread of the test
// (a daemon's answer) needs, on a loaded machine too.
class PatientClock : public ManualClock {
public:
  using ManualClock::ManualClock;

  void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD ms) override {
    if (wake.wait_for(lock, std::chrono::seconds(30)) == std::cv_status::timeout) advance(ms);
  }
};
