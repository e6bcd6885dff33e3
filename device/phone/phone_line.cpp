/*
 * Keeps the simulated phone's calls as two values, the ringing number and whether a call is in
 * progress. Each event first stores its time in time_, which stamps the log lines of the
 * operations that follow, then changes the state, publishes it and logs the outcome. An event that
 * does not fit the state is logged as ignored.
 */
#include "device/phone/phone_line.h"

#include "device/phone/phone_back_end.h"
#include "platform/screen/quoted_text.h"

#include <utility>

PhoneLine::PhoneLine(PhoneLogSink log) : log_(std::move(log)) { publish(); }

void PhoneLine::ringIn(DWORD time, const std::u16string& number) {
  time_ = time;
  shell_.callEvent();
  // Tests whether a number is held, not its text: a withheld caller's empty string counts as
  // ringing.
  if (ringing_) {
    log("ring ignored");
    return;
  }
  ringing_ = number;
  publish();
  // The number comes from outside: escaped, it can neither end the line nor steer a terminal.
  log(number.empty() ? "ring withheld" : "ring " + escaped(number));
}

void PhoneLine::answerByHand(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (ringing_) {
    answerRinging();
  } else {
    log("answer ignored");
  }
}

void PhoneLine::giveUp(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (!ringing_) {
    log("give up ignored");
    return;
  }
  ringing_.reset();
  publish();
  log("gave up");
}

void PhoneLine::endCall(DWORD time) {
  time_ = time;
  shell_.callEvent();
  if (inProgress_) {
    endInProgress();
  } else {
    log("end ignored");
  }
}

void PhoneLine::key(DWORD time, BYTE virtualKey, DWORD flags) {
  time_ = time;
  log(PhoneShell::describeKey(virtualKey, flags));
  shell_.key(virtualKey, flags);
}

void PhoneLine::answerRinging() {
  // Publishes twice: first still ringing with no call in progress, then the answered call alone.
  if (inProgress_) endInProgress();
  ringing_.reset();
  inProgress_ = true;
  publish();
  log("answered");
}

void PhoneLine::rejectRinging() {
  ringing_.reset();
  publish();
  log("rejected");
}

void PhoneLine::endInProgress() {
  inProgress_ = false;
  publish();
  log("ended");
}

void PhoneLine::publish() { publishPhoneState(ringing_, inProgress_); }

void PhoneLine::log(const std::string& line) {
  if (log_) log_(time_, line);
}
