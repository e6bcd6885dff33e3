#pragma once
// One call of a phone on a real line, as its back end follows it for the
// program and the transcript, whoever moves it on (the program's keys, the
// user on the phone, the caller, the network), and whatever became of the
// operations asked of it: an answer that failed and was carried out after
// all, a refused hang-up whose caller then gave up.
//
// - It rings for the program once the back end tells it (ring()), with its
//   number or withheld; a number that comes later rings it again, until a key
//   has acted on it: that decision stands.
// - Its moves are told as for any call: "answered" when it goes from ringing to
//   in progress, "ended" when a call in progress ends, and when it ends while
//   ringing, "rejected" if the keys' hang-up of it went through, else "gave up".
//   Only a call that rang for the program is answered, rejected or given up.

#include "device/session/phone_event.h"

#include <optional>
#include <string>

class CallProgress {
public:
  enum class Phase { Other, Ringing, InProgress, Ended };

  explicit CallProgress(Phase phase) : phase_(phase) {}

  Phase phase() const { return phase_; }
  // The Ring event to tell for `number` (UTF-8, empty: withheld), or none when
  // the program already knows it rings so, when it does not ring, or when a
  // key acted on it.
  std::optional<PhoneEvent> ring(const std::string& number);
  // The number it rings with for the program, while it does; null otherwise.
  const std::string* ringingNumber() const;
  // A key answered or rejected it.
  void act() { acted_ = true; }
  bool acted() const { return acted_; }
  // The keys' hang-up of it while it rings was asked; then its reply came,
  // with what to tell of it (beside the failure, which the back end words).
  void rejecting() { rejection_ = Rejection::Asked; }
  std::optional<PhoneEvent::Kind> rejectionReplied(bool succeeded);
  // It is in `phase` now: what to tell of the move, if anything.
  std::optional<PhoneEvent::Kind> moveTo(Phase phase);

private:
  enum class Rejection { None, Asked, Done };

  Phase phase_;
  std::optional<std::string> rangWith_;  // the number the program was told, once it was
  bool acted_ = false;
  Rejection rejection_ = Rejection::None;
};
