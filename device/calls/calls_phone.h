#pragma once
// The phone through GNOME Calls, the phone's dialer, over its D-Bus service on
// the session bus: every line it handles (cellular, SIP), on a GLib thread of
// its own (device/phone/line_phone.h). It follows GNOME Calls as it starts,
// restarts and goes (and the session bus with it, looked for every 5 s while
// it is not there), publishes the state of its calls for the program and acts
// on the program's keys through the phone's shell (calls_line.h). GNOME Calls
// absent when the back end starts is started once, by D-Bus activation; later
// absences are waited out.

#include "device/phone/line_phone.h"

#include <string>

class CallsPhone final : public LinePhone {
public:
  // `busAddress` empty: the session bus.
  CallsPhone(std::string busAddress, const PhoneEventSink& events);

private:
  class Follower;
};
