#pragma once
// The phone on a real line: ModemManager's voice modem, through libmm-glib, with
// a GLib main loop on a thread of its own. It follows the chosen modem as it
// comes and goes (and ModemManager, and the system bus, with it; a bus not
// there yet is looked for every 5 s), publishes the state of its calls
// for the program and acts on the program's keys through the phone's shell.
// GLib stays out of this header, so a Qt screen can include it freely.

#include "device/phone/phone_back_end.h"

#include <memory>
#include <string>

struct ModemSettings {
  std::string busAddress;  // empty: the system bus
  std::string modemId;     // an index or object path; empty: the first modem with voice calls
};

class ModemPhone final : public PhoneBackEnd {
public:
  ModemPhone(ModemSettings settings, PhoneEventSink events);
  ~ModemPhone() override;
  ModemPhone(const ModemPhone&) = delete;
  ModemPhone& operator=(const ModemPhone&) = delete;

  void takeKey(BYTE virtualKey, DWORD flags) override;
  void settle() override;
  void stop() override;
  // Its calls come from the line: a script's are refused.
  CallSimulator& calls() override { return refused_; }

private:
  class Loop;
  RefusedCalls refused_;
  std::unique_ptr<Loop> loop_;
};
