#pragma once
// Notifications on the desktop (org.freedesktop.Notifications on the session
// bus) of what keeps the modem from taking calls, as the person at the phone
// would otherwise never learn: no voice modem, or ModemManager not running,
// once it has stood for 10 s (at the start, or since the modem went), and an
// answer, rejection or hang-up that the system's authorisation refused. Each
// change is told once. A session without a notification service hears nothing.
// Runs on the modem's GLib thread, whose events it takes; GLib stays out of
// this header.

#include "device/session/phone_event.h"

#include <string>
#include <vector>

typedef struct _GCancellable GCancellable;
typedef struct _GDBusConnection GDBusConnection;
typedef struct _GSource GSource;

class ModemNotices {
public:
  ModemNotices() = default;
  // On the modem's thread, once it tells no more events.
  ~ModemNotices();
  ModemNotices(const ModemNotices&) = delete;
  ModemNotices& operator=(const ModemNotices&) = delete;

  // The modem's events, on its thread.
  void take(const PhoneEvent& event);

private:
  enum class Standing { Unknown, Used, NoVoiceModem, NoModemManager };
  struct Notice {
    std::string summary;
    std::string body;  // plain text
  };

  static constexpr unsigned graceMs = 10000;

  static Notice refusal(const PhoneEvent& event);
  void stand(Standing standing);
  void graceOver();
  void tell(Notice notice);
  void send(const Notice& notice);

  Standing standing_ = Standing::Unknown;
  Standing told_ = Standing::Unknown;
  GSource* grace_ = nullptr;
  GCancellable* cancellable_ = nullptr;  // once the session bus is asked for
  GDBusConnection* bus_ = nullptr;
  std::vector<Notice> waiting_;  // until the session bus is connected
};
