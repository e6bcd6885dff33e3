/*
 * Takes one call from the ring to the tidying and times two legs of it: until the ring is noticed,
 * and from answering until the peer sees the answer. timeOneCall() chooses the route by the leg,
 * makes the whole call and hands back just the time asked for. Both routes wait for the talking
 * status before they hang up and for status 0 before they tidy, so the next call finds an idle
 * line. The first step that fails ends the call with false.
 */
#include "bench/line/line_calls.h"

#include "platform/phone/keyboard.h"

#include <string>

using namespace std::chrono_literals;

namespace {

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

bool callThroughBackEnd(const LinePeer& peer, RingingBit& ringing, double& ringSeconds, double& keySeconds) {
  // Cleared before the ring, so that the time left by the previous call cannot satisfy the wait.
  ringing.reset();
  const auto rang = Clock::now();
  peer.ring();
  auto raised = ringing.wait(3s);
  if (!raised) return false;
  ringSeconds = seconds(rang, *raised);

  const auto pressed = Clock::now();
  press(VK_TSOFT1);
  press(VK_TTALK);
  Clock::time_point answered;
  if (!peer.waitForAnswer(answered)) return false;
  keySeconds = seconds(pressed, answered);
  // Ended once answered, with End as the user would.
  if (!waitForStatus(PHONE_STATUS_CALL_TALKING)) return false;
  press(VK_TEND);
  return waitForStatus(0) && peer.tidy();
}

bool callThroughBareClient(const LinePeer& peer, BareClient& bare, double& ringSeconds, double& acceptSeconds) {
  bare.reset();
  const auto rang = Clock::now();
  peer.ring();
  std::string call;
  auto added = bare.waitForCall(3s, &call);
  if (!added) return false;
  ringSeconds = seconds(rang, *added);
  // The back end publishes the ring meanwhile; let it, so that both do not race for the service.
  if (!waitForStatus(PHONE_STATUS_INCOMING_CALL)) return false;

  const auto accepting = Clock::now();
  if (!bare.callMethod(call, "Accept")) return false;
  Clock::time_point answered;
  if (!peer.waitForAnswer(answered)) return false;
  acceptSeconds = seconds(accepting, answered);
  if (!waitForStatus(PHONE_STATUS_CALL_TALKING)) return false;
  return bare.callMethod(call, "Hangup") && waitForStatus(0) && peer.tidy();
}

bool timeOneCall(const LinePeer& peer, Leg leg, RingingBit& ringing, BareClient& bare, double& seconds) {
  const bool throughBare = leg == Leg::RingToSignal || leg == Leg::AcceptToAnswer;
  double ring = 0, answer = 0;
  if (!(throughBare ? callThroughBareClient(peer, bare, ring, answer)
                    : callThroughBackEnd(peer, ringing, ring, answer)))
    return false;
  // KeysToAnswer, for example, goes through the back end and yields `answer`; `ring` was measured
  // too but is dropped.
  seconds = leg == Leg::RingToRingingBit || leg == Leg::RingToSignal ? ring : answer;
  return true;
}

void timedOver200Calls(benchmark::internal::Benchmark* leg) {
  leg->UseManualTime()->Iterations(1)->Repetitions(200)->Unit(benchmark::kMillisecond)->ComputeStatistics("p99", p99);
}
