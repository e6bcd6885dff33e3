#pragma once
// Clocks for tests: time moves only when a test says so.

#include "platform/base/clock.h"
#include "tests/support/test_clocks.h"

#include <atomic>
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
    ManualClock::sleep(ms);
    runDueActions();
  }

private:
  struct Action {
    DWORD time;
    std::function<void()> run;
  };

  // Due by the signed difference, so a schedule may span the wrap of the clock.
  void runDueActions() {
    for (std::size_t i = 0; i < actions_.size();) {
      if (static_cast<std::int32_t>(now() - actions_[i].time) >= 0) {
        auto run = std::move(actions_[i].run);
        actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
        run();
      } else {
        ++i;
      }
    }
  }

  std::vector<Action> actions_;
};
