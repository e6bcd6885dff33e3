#pragma once
// The phone on a real line: ModemManager's voice modem, through libmm-glib, on
// a GLib thread of its own (device/phone/line_phone.h). It follows the chosen
// modem as it comes and goes (and ModemManager, and the system bus, with it; a
// bus not there yet is looked for every 5 s), publishes the state of its calls
// for the program and acts on the program's keys through the phone's shell.

#include "device/phone/line_phone.h"

#include <string>

struct ModemSettings {
  std::string busAddress;  // empty: the system bus
  std::string modemId;     // an index or object path; empty: the first modem with voice calls
  bool notices = false;    // the desktop is told what keeps the modem from taking calls (modem_notices.h)
};

class ModemPhone final : public LinePhone {
public:
  ModemPhone(ModemSettings settings, const PhoneEventSink& events);

private:
  class Follower;
};
