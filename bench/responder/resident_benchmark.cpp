// What the resident program keeps of the calls it took: the process's resident
// memory over 60,000 answered calls, the real program hosted in this process on
// the simulated phone, after 5,000 calls have warmed it up.

#include "device/host/program_host.h"
#include "device/phone/simulated_phone.h"
#include "device/session/program_requests.h"
#include "platform/phone/message_poster.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "tests/support/temporary_data_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

constexpr int warmUpCalls = 5000;
constexpr int measuredCalls = 60000;

// VmRSS of this process, in KiB.
long residentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return 0;
}

// Counts the phone's events, so a call can wait for its answer and its end.
class PhoneEvents {
public:
  PhoneEventSink sink() {
    return [this](DWORD, const PhoneEvent& event) {
      std::lock_guard lock(mutex_);
      if (event.kind == PhoneEvent::Kind::Answered) ++answered_;
      if (event.kind == PhoneEvent::Kind::Ended) ++ended_;
      changed_.notify_all();
    };
  }
  // False when the call was not answered and ended within a generous bound.
  bool call(SimulatedPhone& phone, int number) {
    phone.ringIn(u"501234567");
    if (!waitFor(answered_, number)) return false;
    phone.endCall();
    return waitFor(ended_, number);
  }

private:
  bool waitFor(const int& count, int atLeast) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return count >= atLeast; });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int answered_ = 0;
  int ended_ = 0;
};

void BM_ResidentOverCalls(benchmark::State& state) {
  TemporaryDataFolder data;
  data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
  data.write("Documents and Settings/01Acceptdelay.txt", "1\n");
  setenv("TERVALO_RUNTIME_DIR", "", 1);  // no meeting with another instance
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
  PhoneEvents events;
  SimulatedPhone phone(events.sink());
  long before = 0, after = 0;
  {
    ProgramHost host;
    if (!waitForMainWindow(std::chrono::seconds(30))) state.SkipWithError("the program did not start");
    int calls = 0;
    for (auto _ : state) {
      while (calls < warmUpCalls && events.call(phone, calls + 1)) ++calls;
      before = residentKiB();
      while (calls < warmUpCalls + measuredCalls && events.call(phone, calls + 1)) ++calls;
      after = residentKiB();
    }
    if (calls != warmUpCalls + measuredCalls) state.SkipWithError("a call was not answered");
    requestClose();
  }
  phone.stop();
  setMessagePoster(nullptr);
  resetWindowSystem();
  state.counters["rss_before_MiB"] = static_cast<double>(before) / 1024.0;
  state.counters["rss_growth_MiB"] = static_cast<double>(after - before) / 1024.0;
}

BENCHMARK(BM_ResidentOverCalls)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
