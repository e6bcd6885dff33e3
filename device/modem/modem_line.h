#pragma once
// The calls of one voice modem, on the modem thread's GLib main loop: what it
// publishes for the program, and the line's operations the phone's shell asks for.
//
// - An incoming call ringing in or waiting raises "Status" bit 16 with its number
//   once it has one, or 1 s after it appeared without (a withheld caller); a number
//   that comes after that rings it again with the number, unless a key has acted on
//   it already (device/phone/call_progress.h).
// - An active or held call raises bit 29.
// - Each call is followed to its end, whoever moves it on and whatever became of
//   the operations asked of it: the transcript says "answered", "rejected", "gave
//   up" or "ended" by its states, and a failed operation adds a line of its own.
// - A waiting call is rejected no sooner than 3 s after it appeared: before its
//   first call-list poll ModemManager hangs it up with AT+CHUP, which on a real
//   modem drops the call in progress instead.

#include "device/phone/call_progress.h"
#include "device/phone/phone_back_end.h"
#include "device/phone/phone_shell.h"

#include <libmm-glib.h>

#include <memory>
#include <string>
#include <vector>

class ModemLine final : private CallControls {
public:
  ModemLine(MMObject* modem, PhoneEventSink events);
  // Stops following the calls; what is in flight is cancelled.
  ~ModemLine();
  ModemLine(const ModemLine&) = delete;
  ModemLine& operator=(const ModemLine&) = delete;

  MMObject* modem() const { return modem_; }
  void key(BYTE virtualKey, DWORD flags) { shell_.key(virtualKey, flags); }

private:
  struct Call;
  struct Operation;
  struct Reading;

  bool ringing() const override;
  bool inProgress() const override;
  void answerRinging() override;
  void rejectRinging() override;
  void endInProgress() override;

  void read(const std::string& path);
  static void onCallRead(GObject* source, GAsyncResult* result, gpointer reading);
  void explainVanished(const std::string& path);
  void follow(MMCall* proxy);
  Call* find(const std::string& path);
  void stateChanged(Call& call, MMCallState state);
  void numberChanged(Call& call);
  void ring(Call& call);
  Call* untouchedRingingCall() const;  // rings for the program, and no key acted on it
  void reject(Call& call);
  static void finish(GObject* source, GAsyncResult* result, gpointer operation);
  void publish();
  void tell(const PhoneEvent& event);

  MMObject* modem_;
  MMModemVoice* voice_;
  GCancellable* cancellable_;
  gulong callAddedHandler_ = 0;
  gulong callDeletedHandler_ = 0;
  std::vector<std::unique_ptr<Call>> calls_;  // in the order they appeared
  std::vector<std::string> reading_;          // paths of calls whose proxies are on their way
  PhoneShell shell_{*this};
  PhoneEventSink events_;
};
