#pragma once
// One benchmark call on a real line, through the back end or through a bare
// D-Bus client of the service under it: the line's peer rings, the call is
// answered (by the program's keys, or the client's Accept), the answer is
// timed where the peer sees it, and the call is ended and tidied away.

#include "bench/line/bare_client.h"
#include "bench/line/line_timing.h"

#include <benchmark/benchmark.h>

#include <functional>

struct LinePeer {
  std::function<void()> ring;
  // Waits for the answer at the peer (the modem's ATA, say); gives when it came.
  std::function<bool(Clock::time_point& when)> waitForAnswer;
  // After the call has ended: what the next call must not find.
  std::function<bool()> tidy;
};

// Through the back end: from the ring to the ringing bit, and from the keys
// (left soft key, Talk) to the answer at the peer; ended with End.
bool callThroughBackEnd(const LinePeer& peer, RingingBit& ringing, double& ringSeconds, double& keySeconds);
// Through the bare client alone, once the back end has published the ring:
// from the ring to the client's signal, and from its Accept to the answer at
// the peer; ended with its Hangup.
bool callThroughBareClient(const LinePeer& peer, BareClient& bare, double& ringSeconds, double& acceptSeconds);

// Each repetition of a leg is one call; the time is that of one of its two
// legs, through the back end or through the bare client (its signal of the new
// call, its Accept).
enum class Leg { RingToRingingBit, KeysToAnswer, RingToSignal, AcceptToAnswer };
// One call, its leg's time in `seconds`; false if the call did not go through.
bool timeOneCall(const LinePeer& peer, Leg leg, RingingBit& ringing, BareClient& bare, double& seconds);
// A leg's benchmark: one call a repetition, timed by hand, for its median and p99.
void timedOver200Calls(benchmark::internal::Benchmark* leg);
