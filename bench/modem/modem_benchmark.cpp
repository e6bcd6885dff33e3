// The modem back end against the real ModemManager and a fake AT modem: how soon a
// ring reaches the phone's state, how soon the program's keys reach the modem, and
// how often our thread wakes while nothing rings. ModemManager's own share is
// measured beside them by a bare D-Bus client: from the ring to its CallAdded,
// and from an Accept to the modem's ATA. Each leg repeats over 200 calls, for
// its median and p99.

#include "bench/line/line_calls.h"
#include "device/modem/modem_phone.h"
#include "tests/support/modem/modem_manager_rig.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Line {
  ModemManagerRig rig{ModemManagerRig::Log::Quiet};
  ModemPhone phone{ModemSettings{rig.busAddress(), ""}, {}};
  RingingBit ringing;
  BareClient bare{rig.busAddress(),
                  {"org.freedesktop.ModemManager1.Modem.Voice", "CallAdded"},
                  "org.freedesktop.ModemManager1",
                  "org.freedesktop.ModemManager1.Call"};
};

Line& line() {
  static Line instance;
  return instance;
}

// The fake modem rings; its ATA is the answer.
LinePeer modemPeer() {
  Line& l = line();
  return {[&l] {
            l.rig.modem().clearCommands();
            l.rig.modem().ring("+15551234567");
          },
          [&l](Clock::time_point& when) { return l.rig.modem().waitForCommand("ATA", 3s, &when); },
          [&l] {
            l.rig.deleteEndedCalls();
            return true;
          }};
}

void BM_Call(benchmark::State& state, Leg leg) {
  for (auto _ : state) {
    double seconds = 0;
    if (!timeOneCall(modemPeer(), leg, line().ringing, line().bare, seconds)) {
      state.SkipWithError("a call did not go through");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK_CAPTURE(BM_Call, RingToRingingBit, Leg::RingToRingingBit)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, KeysToModemCommand, Leg::KeysToAnswer)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, RingToCallAdded, Leg::RingToSignal)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, AcceptToModemCommand, Leg::AcceptToAnswer)->Apply(timedOver200Calls);

// Context switches of the modem thread (by its name) so far.
long modemThreadSwitches() {
  long total = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (dirent* task = readdir(tasks)) {
      std::string folder = std::string("/proc/self/task/") + task->d_name;
      std::string name;
      std::getline(std::ifstream(folder + "/comm"), name);
      if (name != "tervalo-modem") continue;
      std::ifstream status(folder + "/status");
      for (std::string field; std::getline(status, field);)
        if (field.starts_with("voluntary_ctxt_switches:") || field.starts_with("nonvoluntary_ctxt_switches:"))
          total += std::atol(field.substr(field.find(':') + 1).c_str());
    }
    closedir(tasks);
  }
  return total;
}

void BM_IdleWakeUps(benchmark::State& state) {
  // Past the start-up and the last call's aftermath first.
  line().phone.settle();
  waitForStatus(0);
  std::this_thread::sleep_for(2s);
  for (auto _ : state) {
    const long before = modemThreadSwitches();
    std::this_thread::sleep_for(10s);
    state.counters["wakeups_per_10s"] = double(modemThreadSwitches() - before);
  }
}
BENCHMARK(BM_IdleWakeUps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
