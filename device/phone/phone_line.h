#pragma once
// The calls of the simulated phone and its shell's handling of keys, single-threaded.
// It publishes "Status" and "Incoming Caller Number" after every change.
//
// Key rules:
// - Only key-downs act; key-ups are logged and otherwise ignored.
// - While a call rings: left soft key or Talk answers it; right soft key or End
//   rejects it, and leaves a call in progress alone.
// - With nothing ringing: End ends the call in progress; the other keys do nothing.
// - The End key-down that comes right after a right-soft-key rejection (no other
//   key-down and no call event between) belongs to that rejection and does nothing:
//   a reject is pressed as right soft key then End, and that End must not also drop
//   the call in progress that the rejected call was waiting on.
// - Answering a call that rings while another is in progress ends the one in
//   progress first ("ended", then "answered"): the phone holds no calls.

#include "platform/base/types.h"

#include <functional>
#include <optional>
#include <string>

// Where the simulated phone reports what happens to its calls: one line per event,
// stamped with timeGetTime() of the moment the event was given to the phone.
using PhoneLogSink = std::function<void(DWORD time, const std::string& line)>;

class PhoneLine {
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
  void keyDown(DWORD time, BYTE virtualKey);
  void answer(DWORD time);
  void reject(DWORD time);
  void end(DWORD time);
  void publish();
  void log(DWORD time, const std::string& line);

  std::optional<std::u16string> ringing_;  // number of the call ringing in
  bool inProgress_ = false;
  bool endBelongsToRejection_ = false;
  PhoneLogSink log_;
};
