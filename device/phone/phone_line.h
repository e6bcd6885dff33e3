#pragma once
// The calls of the simulated phone, single-threaded. It publishes "Status" and
// "Incoming Caller Number" after every change; keys go through the phone's shell
// (phone_shell.h). The phone holds no calls: answering a call that rings while
// another is in progress ends the one in progress first ("ended", then "answered").

#include "device/phone/phone_back_end.h"
#include "device/phone/phone_shell.h"

#include <optional>
#include <string>

class PhoneLine final : private CallControls {
public:
  // Publishes the idle state: no call ringing, none in progress.
  explicit PhoneLine(PhoneLogSink log);

  // An empty number is a withheld one. Ignored while another call rings.
  void ringIn(DWORD time, const std::u16string& number);
  void answerByHand(DWORD time);
  void giveUp(DWORD time);   // the ringing caller hangs up
  void endCall(DWORD time);  // the call in progress ends
  void key(DWORD time, BYTE virtualKey, DWORD flags);

private:
  bool ringing() const override { return ringing_.has_value(); }
  bool inProgress() const override { return inProgress_; }
  void answerRinging() override;
  void rejectRinging() override;
  void endInProgress() override;

  void publish();
  void log(const std::string& line);

  std::optional<std::u16string> ringing_;  // number of the call ringing in
  bool inProgress_ = false;
  DWORD time_ = 0;  // when the event being handled was given to the phone
  PhoneShell shell_{*this};
  PhoneLogSink log_;
};
