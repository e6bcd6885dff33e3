#pragma once
// What stands in for the phone under the program: it publishes the phone's state
// values (publishPhoneState) and takes the keys the program injects. It runs
// on a thread of its own; while it runs it is the key sink (platform/phone/keyboard.h), so run
// one back end at a time.

#include "device/phone/call_simulator.h"
#include "device/session/phone_event.h"
#include "platform/base/types.h"
#include "platform/phone/registry.h"

#include <optional>
#include <string>

class PhoneBackEnd {
public:
  virtual ~PhoneBackEnd() = default;

  // Hands the key to the back end's thread and returns; never waits for the line.
  virtual void takeKey(BYTE virtualKey, DWORD flags) = 0;
  // Returns once what was given before, keys included, has been handled.
  virtual void settle() = 0;
  // Ends the back end's thread; later keys and commands are dropped.
  virtual void stop() = 0;
  // Where a script's call lines go: the simulated phone's calls, or their refusal.
  virtual CallSimulator& calls() = 0;
};

// Writes "Status" and "Incoming Caller Number" for the program to read; `ringing`
// holds the ringing caller's number (empty for a withheld one). The number goes up
// before the ringing bit and comes down after it, so whoever the bit's
// notification wakes reads the number of the call that rings. Another number
// while the bit is up (one that came late, another call) is a new ring: the bit
// goes down and up again around it, for the program to see it ring.
void publishPhoneState(const std::optional<std::u16string>& ringing, bool inProgress);
