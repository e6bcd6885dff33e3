#pragma once
// The simulated phone's line in words, followed from the events it reports
// (Ring, Answered, Rejected, GaveUp, Ended; others change nothing).

#include "device/session/phone_event.h"

#include <optional>
#include <string>

class LineState {
public:
  void take(const PhoneEvent& event);
  // "Idle", "Ringing from N", "In a call with N", "In a call with N; a second call waiting from M".
  std::string words() const;

private:
  std::optional<std::string> ringing_;  // the caller's number; empty when withheld
  std::optional<std::string> inCall_;
};
