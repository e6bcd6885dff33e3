/*
 * Routes the program's time and sleeping through one installed clock, by default one over the
 * steady clock, which changes to the system's date don't move. The pointer to it is swapped
 * atomically, so threads may read it during a swap. The base class builds its deadline and waiting
 * calls on now and sleep, so a replacement need supply only those two.
 */
#include "platform/base/clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace {

class SteadyClock : public Clock {
public:
  DWORD now() override {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  void sleep(DWORD ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void sleepUntil(DWORD due) override {
    if (auto moment = momentOf(due)) std::this_thread::sleep_until(*moment);
  }
  void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD ms) override {
    wake.wait_for(lock, std::chrono::milliseconds(ms));
  }
  void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD due) override {
    if (auto moment = momentOf(due)) wake.wait_until(lock, *moment);
  }

private:
  // The start of the millisecond in which the clock reads `due`; none when it does already.
  static std::optional<std::chrono::steady_clock::time_point> momentOf(DWORD due) {
    using std::chrono::milliseconds;
    auto since = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // The signed difference survives the wrap: due 5 read at 0xFFFFFFFB leaves 10. A due time 2^31
    // ms or more ahead counts as past.
    auto left = static_cast<std::int32_t>(due - static_cast<DWORD>(since.count()));
    if (left <= 0) return std::nullopt;
    // Counts from the truncated reading: at 1000.7 ms, due 1003 wakes at 1003.0, not 1003.7.
    return std::chrono::steady_clock::time_point(since + milliseconds(left));
  }
};

SteadyClock steadyClock;
std::atomic<Clock*> installed{&steadyClock};

}  // namespace

void Clock::sleepUntil(DWORD due) {
  auto left = static_cast<std::int32_t>(due - now());
  if (left > 0) sleep(static_cast<DWORD>(left));
}

void Clock::waitFor(std::condition_variable&, std::unique_lock<std::mutex>& lock, DWORD ms) {
  // Other threads can take the lock during the sleep, but a notification doesn't shorten it.
  lock.unlock();
  sleep(ms);
  lock.lock();
}

void Clock::waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD due) {
  auto left = static_cast<std::int32_t>(due - now());
  if (left > 0) waitFor(wake, lock, static_cast<DWORD>(left));
}

Clock& currentClock() { return *installed.load(std::memory_order_acquire); }

Clock* installClock(Clock* clock) {
  Clock* previous = installed.exchange(clock ? clock : &steadyClock, std::memory_order_acq_rel);
  // The real clock is reported as nullptr, so handing the result back to installClock restores it
  // too.
  return previous == &steadyClock ? nullptr : previous;
}

DWORD timeGetTime() { return currentClock().now(); }
void Sleep(DWORD ms) { currentClock().sleep(ms); }
