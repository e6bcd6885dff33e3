#pragma once
// The calls of one GNOME Calls instance (one owner of its bus name), through
// its object manager, on the back end's GLib main loop: what they publish for
// the program, and the line's operations the phone's shell asks for.
//
// - An inbound call ringing (State 5) raises "Status" bit 16 with its number
//   (callNumber) at once: GNOME Calls fixes a call's Id when it makes it,
//   so no number comes later. An active or held call raises bit 29.
// - Answer is Accept, reject is Hangup, on that call alone. GNOME Calls' reply
//   says nothing of what it did, so each is confirmed by the State that
//   follows within 5 s (in progress after an answer, ended after a hang-up); a
//   failure (the reply's error, another State, or none) is one line, and the
//   call is followed to its end as any other.
// - What GNOME Calls does on its own is told as it happens: a second cellular
//   call it hangs up rang and gave up.

#include "device/phone/call_progress.h"
#include "device/phone/phone_shell.h"
#include "device/session/phone_event.h"

#include <gio/gio.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The number the lists match a GNOME Calls call by: a cellular call's Id as it
// stands; a SIP call's user part (sip:+48501234567@host;user=phone gives
// +48501234567), so that SIP callers match the same lists. An empty result is a
// withheld caller.
std::string callNumber(std::string_view protocol, std::string_view id);

class CallsLine final : private CallControls {
public:
  // `manager` is bound to the owner's unique name.
  CallsLine(GDBusObjectManager* manager, PhoneEventSink events);
  // Stops following; what is in flight is cancelled.
  ~CallsLine();
  CallsLine(const CallsLine&) = delete;
  CallsLine& operator=(const CallsLine&) = delete;

  void key(BYTE virtualKey, DWORD flags) { shell_.key(virtualKey, flags); }
  // GNOME Calls went away, hanging its calls up: each is told as ended. The
  // idle line is published by the owner, which drops the line right after.
  void endAll();

private:
  struct Call;
  struct Operation;

  bool ringing() const override;
  bool inProgress() const override;
  void answerRinging() override;
  void rejectRinging() override;
  void endInProgress() override;

  void add(GDBusObject* object);
  void remove(GDBusObject* object);
  void changed(GDBusProxy* proxy);
  Call* find(GDBusProxy* proxy);
  void moveTo(Call& call, guint state);
  Call* untouchedRingingCall() const;  // rings for the program, and no key acted on it
  void ask(Call& call, PhoneEvent::Kind failure);
  static void replied(GObject* source, GAsyncResult* result, gpointer operation);
  void unconfirmed(Call& call, std::string detail);
  void publish();
  void tell(const PhoneEvent& event);

  GDBusObjectManager* manager_;
  GCancellable* cancellable_;
  std::vector<gulong> handlers_;
  std::vector<std::unique_ptr<Call>> calls_;  // in the order they appeared
  PhoneShell shell_{*this};
  PhoneEventSink events_;
};
