/*
 * Keeps the waiting caller and the current call apart, so that a second call can ring during the
 * first, and puts both into words.
 */
#include "device/qt/line_state.h"

#include "platform/screen/quoted_text.h"

namespace {

std::string caller(const std::string& number) { return number.empty() ? "a withheld number" : escapedUtf8(number); }

}  // namespace

void LineState::take(const PhoneEvent& event) {
  using Kind = PhoneEvent::Kind;
  switch (event.kind) {
    case Kind::Ring: ringing_ = event.number; break;
    case Kind::Answered:
      // The waiting caller takes the place of any current call. With no ring before it, the number
      // is empty and reads as withheld.
      inCall_ = ringing_.value_or("");
      ringing_.reset();
      break;
    case Kind::Rejected:
    case Kind::GaveUp: ringing_.reset(); break;
    case Kind::Ended: inCall_.reset(); break;
    default: break;
  }
}

std::string LineState::words() const {
  if (inCall_ && ringing_)
    return "In a call with " + caller(*inCall_) + "; a second call waiting from " + caller(*ringing_);
  if (inCall_) return "In a call with " + caller(*inCall_);
  if (ringing_) return "Ringing from " + caller(*ringing_);
  return "Idle";
}
