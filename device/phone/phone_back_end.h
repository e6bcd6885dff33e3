#pragma once
// What stands in for the phone under the program: it publishes the phone's state
// values (phone_state_publishing.h) and takes the keys the program injects. It runs
// on a thread of its own; while it runs it is the key sink (platform/phone/keyboard.h), so run
// one back end at a time.

#include "platform/base/types.h"

#include <functional>
#include <string>

// Where a back end reports what happens to its calls: one line per event, stamped
// with timeGetTime() of the moment the event was given to the phone.
using PhoneLogSink = std::function<void(DWORD time, const std::string& line)>;

class PhoneBackEnd {
public:
  virtual ~PhoneBackEnd() = default;

  // Hands the key to the back end's thread and returns; never waits for the line.
  virtual void takeKey(BYTE virtualKey, DWORD flags) = 0;
  // Returns once what was given before, keys included, has been handled.
  virtual void settle() = 0;
  // Ends the back end's thread; later keys and commands are dropped.
  virtual void stop() = 0;
};
