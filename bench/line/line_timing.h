#pragma once
// What the benchmarks of the phones on a real line share: the ringing bit's
// notification as the program would get it, the phone's state, the program's
// keys, and the p99 statistic.

#include "platform/base/types.h"
#include "platform/phone/registry.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

using Clock = std::chrono::steady_clock;

// The ringing bit's notification, seen from the poster the program would have.
class RingingBit {
public:
  RingingBit();
  ~RingingBit();
  RingingBit(const RingingBit&) = delete;
  RingingBit& operator=(const RingingBit&) = delete;

  void reset();
  std::optional<Clock::time_point> wait(std::chrono::milliseconds limit);

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> raisedAt_;
  HREGNOTIFY handle_ = nullptr;
};

DWORD phoneStatus();
// Up to 3 s for "Status" to be `wanted`.
bool waitForStatus(DWORD wanted);
// A key down and up, as the program injects it.
void press(BYTE key);
double p99(const std::vector<double>& times);
