// The GNOME Calls back end against the real gnome-calls, its cellular line on
// ModemManager with a fake AT modem and its SIP line called by baresip: how
// soon a ring reaches the phone's state, and how soon the program's keys reach
// the modem (ATA) or the SIP caller (its call established). GNOME Calls' own
// share is measured beside them by a bare D-Bus client: from the ring to its
// InterfacesAdded, and from its Accept to the same action. Each leg repeats
// over 200 calls, for its median and p99.

#include "bench/line/line_calls.h"
#include "device/calls/calls_phone.h"
#include "tests/support/calls/gnome_calls_rig.h"
#include "tests/support/calls/sip_caller.h"
#include "tests/support/modem/modem_manager_rig.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

struct Line {
  Line() {
    if (!waitUntil([this] { return followed.load(); }, 30s))
      throw std::runtime_error("the back end did not follow GNOME Calls");
  }
  ModemManagerRig modems{ModemManagerRig::Log::Quiet};
  GnomeCallsRig calls{modems.busAddress()};
  SipCaller caller{calls.sipHost(), "+15551234567"};
  std::string target = "sip:calls@" + calls.sipAddress();
  std::atomic<bool> followed = false;
  CallsPhone phone{calls.busAddress(), [this](DWORD, const PhoneEvent& event) {
                     if (event.kind == PhoneEvent::Kind::CallsFollowed) followed = true;
                   }};
  RingingBit ringing;
  BareClient bare{calls.busAddress(),
                  {"org.freedesktop.DBus.ObjectManager", "InterfacesAdded"},
                  "org.gnome.Calls",
                  "org.gnome.Calls.Call"};
};

// The line of the leg that runs. Each leg has its own: after a few hundred
// calls on one, gnome-calls took no more.
std::unique_ptr<Line> current;

Line& line() { return *current; }

enum class Peer { Modem, Sip };

// The fake modem rings, its ATA the answer; or baresip dials, its call
// established the answer, and it has seen the call close before the next.
// The modem's ended calls stay in ModemManager's list: deleting them while
// GNOME Calls still shows them made gnome-calls crash within a few hundred calls.
LinePeer peerOf(Peer peer) {
  Line& l = line();
  if (peer == Peer::Modem)
    return {[&l] {
              l.modems.modem().clearCommands();
              l.modems.modem().ring("+15551234567");
            },
            [&l](Clock::time_point& when) { return l.modems.modem().waitForCommand("ATA", 3s, &when); },
            [] { return true; }};
  return {[&l] { l.caller.dial(l.target); },
          [&l](Clock::time_point& when) { return l.caller.waitFor("Call established", 3s, &when); },
          [&l] { return l.caller.waitFor("session closed", 3s); }};
}

void BM_Call(benchmark::State& state, Peer peer, Leg leg) {
  // After one call that did not go through, the leg's line is not trusted for the others.
  static std::optional<std::pair<Peer, Leg>> lineOf;
  static bool broken = false;
  if (lineOf != std::pair(peer, leg)) {
    current.reset();
    current = std::make_unique<Line>();
    lineOf = std::pair(peer, leg);
    broken = false;
  }
  for (auto _ : state) {
    double seconds = 0;
    if (broken || !timeOneCall(peerOf(peer), leg, line().ringing, line().bare, seconds)) {
      broken = true;
      state.SkipWithError("a call did not go through");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK_CAPTURE(BM_Call, ModemRingToRingingBit, Peer::Modem, Leg::RingToRingingBit)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, ModemKeysToAta, Peer::Modem, Leg::KeysToAnswer)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, ModemRingToInterfacesAdded, Peer::Modem, Leg::RingToSignal)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, ModemAcceptToAta, Peer::Modem, Leg::AcceptToAnswer)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, SipDialToRingingBit, Peer::Sip, Leg::RingToRingingBit)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, SipKeysToEstablished, Peer::Sip, Leg::KeysToAnswer)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, SipDialToInterfacesAdded, Peer::Sip, Leg::RingToSignal)->Apply(timedOver200Calls);
BENCHMARK_CAPTURE(BM_Call, SipAcceptToEstablished, Peer::Sip, Leg::AcceptToAnswer)->Apply(timedOver200Calls);

}  // namespace

// The last leg's line goes before the platform's state it uses.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  current.reset();
  benchmark::Shutdown();
  return 0;
}
