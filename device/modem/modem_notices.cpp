#include "device/modem/modem_notices.h"

#include "device/modem/glib_timer.h"
#include "platform/instance/session_bus.h"

#include <gio/gio.h>

namespace {

using Kind = PhoneEvent::Kind;

constexpr const char* appName = "Tervalo";
constexpr const char* appId = TERVALO_APP_ID;  // the launcher's entry and icon

}  // namespace

ModemNotices::Notice ModemNotices::refusal(const PhoneEvent& event) {
  const Kind kind = event.kind;
  const char* what = kind == Kind::AnswerFailed ? "answer" : kind == Kind::RejectFailed ? "reject" : "hang up";
  const char* summary = kind == Kind::AnswerFailed   ? "Answer refused"
                        : kind == Kind::RejectFailed ? "Rejection refused"
                                                     : "Hang-up refused";
  return Notice{summary, std::string("The system did not allow Tervalo to ") + what +
                             " the call (run Tervalo in the phone's own session): " + event.detail};
}

ModemNotices::~ModemNotices() {
  stopTimer(grace_);
  if (cancellable_) g_cancellable_cancel(cancellable_), g_object_unref(cancellable_);
  if (bus_) g_object_unref(bus_);
}

void ModemNotices::take(const PhoneEvent& event) {
  switch (event.kind) {
    case Kind::ModemUsed: stand(Standing::Used); break;
    case Kind::NoVoiceModem: stand(Standing::NoVoiceModem); break;
    case Kind::NoModemManager: stand(Standing::NoModemManager); break;
    case Kind::AnswerFailed:
    case Kind::RejectFailed:
    case Kind::EndFailed:
      if (event.unauthorised) tell(refusal(event));
      break;
    default: break;
  }
}

// A trouble is told once it has stood through the grace, which lets a modem
// come up at the start or come back after a reset without a word.
void ModemNotices::stand(Standing standing) {
  if (standing == standing_) return;
  standing_ = standing;
  stopTimer(grace_);
  if (standing == Standing::Used) {
    told_ = Standing::Used;
    return;
  }
  if (standing == told_) return;
  grace_ = startTimer(
      graceMs,
      +[](gpointer notices) {
        static_cast<ModemNotices*>(notices)->graceOver();
        return gboolean(G_SOURCE_REMOVE);
      },
      this);
}

void ModemNotices::graceOver() {
  stopTimer(grace_);
  told_ = standing_;
  if (standing_ == Standing::NoVoiceModem)
    tell({"No voice modem", "Tervalo cannot take calls: there is no modem with voice calls."});
  else if (standing_ == Standing::NoModemManager)
    tell({"ModemManager is not running", "Tervalo cannot take calls until ModemManager runs."});
}

void ModemNotices::tell(Notice notice) {
  if (bus_) return send(notice);
  if (!sessionBusNamed(g_get_user_runtime_dir())) return;
  waiting_.push_back(std::move(notice));
  if (cancellable_) return;  // on its way
  cancellable_ = g_cancellable_new();
  g_bus_get(
      G_BUS_TYPE_SESSION, cancellable_,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        GDBusConnection* bus = g_bus_get_finish(result, nullptr);
        // Cancelled: the notices are going, and `data` with them.
        if (!bus) return;
        auto& notices = *static_cast<ModemNotices*>(data);
        notices.bus_ = bus;
        for (const Notice& waiting : notices.waiting_) notices.send(waiting);
        notices.waiting_.clear();
      },
      this);
}

// Fire and forget: a session without the service answers with an error no one needs.
void ModemNotices::send(const Notice& notice) {
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(appId));
  g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(1));
  // Servers that read the body as markup get the text as it is.
  gchar* body = g_markup_escape_text(notice.body.c_str(), -1);
  const gchar* const noActions[] = {nullptr};
  g_dbus_connection_call(
      bus_, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
      "Notify",
      g_variant_new("(susss^asa{sv}i)", appName, 0U, appId, notice.summary.c_str(), body, noActions, &hints, -1),
      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancellable_, nullptr, nullptr);
  g_free(body);
}
