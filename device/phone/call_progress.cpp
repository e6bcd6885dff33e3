/*
 * Holds one call's phase, the number the program was told, and how far a rejection by key has got,
 * and turns changes of these into events to tell. A rejection's outcome and the call's end can
 * come in either order; whichever comes second yields the event.
 */
#include "device/phone/call_progress.h"

#include <utility>

using Kind = PhoneEvent::Kind;

std::optional<PhoneEvent> CallProgress::ring(const std::string& number) {
  // The same number is told once, while an empty one followed by the real number rings twice.
  if (phase_ != Phase::Ringing || acted_ || rangWith_ == number) return std::nullopt;
  rangWith_ = number;
  return PhoneEvent{Kind::Ring, number};
}

const std::string* CallProgress::ringingNumber() const {
  return phase_ == Phase::Ringing && rangWith_ ? &*rangWith_ : nullptr;
}

// A hang-up whose call ended before its reply came leaves the word to the reply.
std::optional<PhoneEvent::Kind> CallProgress::rejectionReplied(bool succeeded) {
  if (rejection_ != Rejection::Asked) return std::nullopt;
  rejection_ = succeeded ? Rejection::Done : Rejection::None;
  if (phase_ != Phase::Ended) return std::nullopt;
  return succeeded ? Kind::Rejected : Kind::GaveUp;
}

std::optional<PhoneEvent::Kind> CallProgress::moveTo(Phase phase) {
  const Phase before = std::exchange(phase_, phase);
  if (before == phase) return std::nullopt;
  if (before == Phase::InProgress && phase == Phase::Ended) return Kind::Ended;
  // A call that never rang for the program goes by untold up to this point, though its end after
  // being in progress was told above.
  if (before != Phase::Ringing || !rangWith_) return std::nullopt;
  if (phase == Phase::InProgress) return Kind::Answered;
  if (phase != Phase::Ended) return std::nullopt;
  switch (rejection_) {
    case Rejection::Asked: return std::nullopt;
    case Rejection::Done: return Kind::Rejected;
    case Rejection::None: return Kind::GaveUp;
  }
  return std::nullopt;
}
