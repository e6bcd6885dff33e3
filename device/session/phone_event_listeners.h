#pragma once
// Whoever listens to a run's phone events: the transcript, and a window that
// shows them. The phone is given sink(), which tells each listener in the order
// added; a listener added later hears what comes after. Any thread; once
// remove() has returned, that listener is not called again.

#include "device/session/phone_event.h"

#include <map>
#include <mutex>

class PhoneEventListeners {
public:
  int add(PhoneEventSink listener);
  void remove(int id);
  void tell(DWORD time, const PhoneEvent& event);
  // For the phone: tells these listeners; they outlive the phone.
  PhoneEventSink sink() {
    return [this](DWORD time, const PhoneEvent& event) { tell(time, event); };
  }

private:
  std::mutex mutex_;
  std::map<int, PhoneEventSink> listeners_;
  int nextId_ = 1;
};
