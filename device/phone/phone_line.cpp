/*
 * Keeps the simulated calls as one optional ringing number and one flag for a call in progress.
 * Script requests change them directly, while keys go through the shell, which calls back into
 * answerRinging(), rejectRinging() or endInProgress(). A change is published before its event is
 * told, so a listener finds the new state in place.
 */
#include "device/phone/phone_line.h"

#include "device/phone/phone_back_end.h"
#include "platform/crt/utf8.h"
#include "platform/phone/keyboard.h"

#include <utility>

using Kind = PhoneEvent::Kind;

PhoneLine::PhoneLine(PhoneEventSink events) : events_(std::move(events)) { publish(); }

void PhoneLine::ringIn(DWORD time, const std::u16string& number) {
  // Kept for the events this request leads to, which may be told several calls deeper.
  time_ = time;
  // Done even if the ring is then ignored, so an End key after it acts afresh.
  shell_.callEvent();
  if (ringing_) {
    tell(Kind::RingIgnored);
    return;
  }
  ringing_ = number;
  publish();
  tell(PhoneEvent{Kind::Ring, crt::toUtf8(number)});
}

void PhoneLine::answerByHand(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (ringing_) {
    answerRinging();
  } else {
    tell(Kind::AnswerIgnored);
  }
}

void PhoneLine::giveUp(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (!ringing_) {
    tell(Kind::GiveUpIgnored);
    return;
  }
  ringing_.reset();
  publish();
  tell(Kind::GaveUp);
}

void PhoneLine::endCall(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (inProgress_) {
    endInProgress();
  } else {
    tell(Kind::EndIgnored);
  }
}

void PhoneLine::key(DWORD time, BYTE virtualKey, DWORD flags) {
  time_ = time;
  tell(PhoneEvent{flags & KEYEVENTF_KEYUP ? Kind::KeyUp : Kind::KeyDown, {}, {}, virtualKey});
  shell_.key(virtualKey, flags);
}

void PhoneLine::answerRinging() {
  // With a call ringing and another in progress, the program sees ringing alone first, then in
  // progress alone.
  if (inProgress_) endInProgress();
  ringing_.reset();
  inProgress_ = true;
  publish();
  tell(Kind::Answered);
}

void PhoneLine::rejectRinging() {
  ringing_.reset();
  publish();
  tell(Kind::Rejected);
}

void PhoneLine::endInProgress() {
  inProgress_ = false;
  publish();
  tell(Kind::Ended);
}

void PhoneLine::publish() { publishPhoneState(ringing_, inProgress_); }

void PhoneLine::tell(Kind kind) { tell(PhoneEvent{kind}); }

void PhoneLine::tell(const PhoneEvent& event) {
  if (events_) events_(time_, event);
}
