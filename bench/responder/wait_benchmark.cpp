// How late the responder decides after the delay, how much of a core its wait
// takes and how often it wakes, with the real clock.

#include "app/state/app_state.h"
#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"
#include "responder/call_responder.h"
#include "tests/support/temporary_data_folder.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Nanoseconds = std::int64_t;

Nanoseconds steadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts the calling thread only; work done on other threads stays out of cpu_percent.
Nanoseconds threadCpuNow() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Nanoseconds{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The real clock counts steady milliseconds, cut to 32 bits: the moment it first
// reads `due` is the start of that millisecond.
Nanoseconds momentClockReads(DWORD due, Nanoseconds after) {
  std::int64_t afterMs = after / 1'000'000;
  // The signed difference holds across a wrap of the 32-bit clock. With afterMs 4294967300, cut to
  // 4, and due 4294967290, it is 10, so dueMs is 4294967290. The two must lie within about 24 days
  // of each other.
  std::int64_t dueMs = afterMs - static_cast<std::int32_t>(static_cast<DWORD>(afterMs) - due);
  return dueMs * 1'000'000;
}

// The real clock, counting how often a sleep or a wait on it ends.
class WakeCountingClock : public Clock {
public:
  explicit WakeCountingClock(Clock& real) : real_(real) {}
  DWORD now() override { return real_.now(); }
  void sleep(DWORD ms) override {
    real_.sleep(ms);
    ++wakeUps;
  }
  void sleepUntil(DWORD due) override {
    real_.sleepUntil(due);
    ++wakeUps;
  }
  void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD ms) override {
    real_.waitFor(wake, lock, ms);
    ++wakeUps;
  }
  void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, DWORD due) override {
    real_.waitUntil(wake, lock, due);
    ++wakeUps;
  }
  std::int64_t wakeUps = 0;

private:
  Clock& real_;
};

double percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  // The position is cut down to a whole one: of 40 samples, 0.99 gives 38, the second largest, and
  // 1.0 gives 39, the largest. There must be at least one sample.
  return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

void BM_WaitLateness(benchmark::State& state) {
  TemporaryDataFolder folder;
  AppState record;
  app = &record;
  record.acceptList.delayMs = static_cast<std::int32_t>(state.range(0));
  record.acceptList.add(u"501234567");
  RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"501234567");

  Nanoseconds decidedAt = 0;
  setKeySink([&decidedAt](BYTE, DWORD) {
    if (decidedAt == 0) decidedAt = steadyNow();
  });

  WakeCountingClock clock(currentClock());
  installClock(&clock);
  std::vector<double> latenessUs;
  Nanoseconds cpu = 0, wall = 0;
  for (auto _ : state) {
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, PHONE_STATUS_INCOMING_CALL);
    decidedAt = 0;
    Nanoseconds wallStart = steadyNow(), cpuStart = threadCpuNow();
    onIncomingCallChanged();
    DWORD due = static_cast<DWORD>(record.pendingCallStart) + static_cast<DWORD>(record.acceptList.delayMs);
    runPendingCall();
    cpu += threadCpuNow() - cpuStart;
    wall += steadyNow() - wallStart;
    latenessUs.push_back(static_cast<double>(decidedAt - momentClockReads(due, decidedAt)) / 1000.0);
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, 0);
  }
  installClock(nullptr);
  setKeySink({});
  app = nullptr;

  state.counters["late_p50_us"] = percentile(latenessUs, 0.50);
  state.counters["late_p99_us"] = percentile(latenessUs, 0.99);
  state.counters["late_max_us"] = percentile(latenessUs, 1.0);
  state.counters["wakeups_per_call"] = static_cast<double>(clock.wakeUps) / static_cast<double>(latenessUs.size());
  state.counters["cpu_percent"] = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
}

BENCHMARK(BM_WaitLateness)->Arg(1)->Arg(20)->Arg(250)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
