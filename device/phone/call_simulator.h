#pragma once
// What a script or the emulator's phone panel asks of the phone's calls: the
// caller's doings (a ring, giving up) and the user's by hand (answering, ending
// the call in progress). The simulated phone carries them out; a phone on a real
// line takes its calls from the line and refuses these (RefusedCalls).

#include "device/session/phone_event.h"

#include <string>

class CallSimulator {
public:
  // An empty number is a withheld one.
  virtual void ringIn(std::u16string number) = 0;
  virtual void answerByHand() = 0;
  virtual void giveUp() = 0;   // the ringing caller hangs up
  virtual void endCall() = 0;  // the call in progress ends

protected:
  ~CallSimulator() = default;
};

// Each request refused with a CallRefused event naming the script's word for it
// (ring, answer, giveup, hangup), on the calling thread.
class RefusedCalls final : public CallSimulator {
public:
  explicit RefusedCalls(PhoneEventSink events) : events_(std::move(events)) {}

  void ringIn(std::u16string) override { refuse("ring"); }
  void answerByHand() override { refuse("answer"); }
  void giveUp() override { refuse("giveup"); }
  void endCall() override { refuse("hangup"); }

private:
  void refuse(const char* word);

  PhoneEventSink events_;
};
