#pragma once
// The phone's shell: what the injected keys do to the calls. Every back end runs
// its keys through one of these, on its own thread, and offers the line's
// operations through CallControls.
//
// Key rules:
// - Only key-downs act; key-ups are ignored.
// - While a call rings: left soft key or Talk answers it; right soft key or End
//   rejects it, and leaves a call in progress alone.
// - With nothing ringing: End ends the call in progress; the other keys do nothing.
// - The End key-down that comes right after a right-soft-key rejection (no other
//   key-down and no call event between) belongs to that rejection and does nothing:
//   a reject is pressed as right soft key then End, and that End must not also drop
//   the call in progress that the rejected call was waiting on.

#include "platform/base/types.h"

class CallControls {
public:
  // A call rings that no key has answered or rejected yet.
  virtual bool ringing() const = 0;
  virtual bool inProgress() const = 0;
  // Answers the ringing call; a call in progress is ended first (no calls are held).
  virtual void answerRinging() = 0;
  // Hangs up the ringing call alone.
  virtual void rejectRinging() = 0;
  virtual void endInProgress() = 0;

protected:
  ~CallControls() = default;
};

class PhoneShell {
public:
  explicit PhoneShell(CallControls& calls) : calls_(calls) {}

  void key(BYTE virtualKey, DWORD flags);
  // A call rang, was answered or ended in between: an End after it acts again.
  void callEvent() { endBelongsToRejection_ = false; }

private:
  CallControls& calls_;
  bool endBelongsToRejection_ = false;
};
