/*
 * Reports a refused request, stamped with the current time, if a sink is set.
 */
#include "device/phone/call_simulator.h"

#include "platform/base/clock.h"

void RefusedCalls::refuse(const char* word) {
  if (events_) events_(timeGetTime(), PhoneEvent{PhoneEvent::Kind::CallRefused, {}, word});
}
