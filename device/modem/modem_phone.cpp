/*
 * Keeps one line object on a chosen voice modem for as long as the bus connection and that modem
 * last. The connection's callbacks set up or drop a ModemManager client, and the client's signals
 * all lead to one pass that lets go of a lost modem, picks another and reports the outcome. Events
 * from the line and from that pass share one sink, which can also feed the desktop notices.
 */
#include "device/modem/modem_phone.h"

#include "device/modem/modem_line.h"
#include "device/modem/modem_notices.h"
#include "device/phone/bus_connection.h"
#include "platform/base/clock.h"

#include <libmm-glib.h>

#include <functional>
#include <optional>

namespace {

constexpr const char* modemPathPrefix = "/org/freedesktop/ModemManager1/Modem/";

using Kind = PhoneEvent::Kind;

// "2" is an index; an empty id or a full object path is not.
bool isIndex(const std::string& id) { return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos; }

// Frees the error, so its text is copied first.
std::string takeMessage(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  return message;
}

}  // namespace

// The modem's side of the phone, on the loop's thread.
class ModemPhone::Follower final : public LinePhone::Line {
public:
  Follower(ModemSettings settings, PhoneEventSink events)
      : settings_(std::move(settings)), events_(withNotices(std::move(events))) {
    // Made in the body, when the members declared after it, which its callbacks use, are
    // initialised too.
    bus_.emplace(
        BusConnection::Bus::System, settings_.busAddress,
        [this](GDBusConnection* connection) { return follow(connection); }, [this] { unfollow(); },
        [this](const PhoneEvent& event) { report(event); });
  }

  // The callbacks use members declared after bus_, which would otherwise be destroyed before it.
  ~Follower() override { bus_.reset(); }

  void key(BYTE virtualKey, DWORD flags) override {
    if (line_) line_->key(virtualKey, flags);
  }

private:
  // The notices hear every event of the modem, the line's and the follower's alike.
  PhoneEventSink withNotices(PhoneEventSink events) {
    // Runs while events_ is being initialised, so it relies on settings_ and notices_ being
    // declared earlier.
    if (!settings_.notices) return events;
    notices_.emplace();
    return [this, events = std::move(events)](DWORD time, const PhoneEvent& event) {
      if (events) events(time, event);
      notices_->take(event);
    };
  }

  std::optional<PhoneEvent> follow(GDBusConnection* connection) {
    GError* error = nullptr;
    manager_ = mm_manager_new_sync(connection, G_DBUS_OBJECT_MANAGER_CLIENT_FLAGS_DO_NOT_AUTO_START, nullptr, &error);
    if (!manager_) return PhoneEvent{Kind::ModemManagerUnfollowed, {}, takeMessage(error)};
    auto changed = G_CALLBACK(+[](gpointer, gpointer, gpointer loop) { static_cast<Follower*>(loop)->followModems(); });
    for (const char* signal : {"object-added", "object-removed"}) g_signal_connect(manager_, signal, changed, this);
    // These signals pass the interface as well, so the user data comes fourth instead of third.
    auto interfaceChanged =
        G_CALLBACK(+[](gpointer, gpointer, gpointer, gpointer loop) { static_cast<Follower*>(loop)->followModems(); });
    for (const char* signal : {"interface-added", "interface-removed"})
      g_signal_connect(manager_, signal, interfaceChanged, this);
    g_signal_connect(manager_, "notify::name-owner", changed, this);
    // The signals tell only of later changes; modems already present need this first pass.
    followModems();
    return std::nullopt;
  }

  // The bus went: so did the modem, for all the program can know.
  void unfollow() {
    dropLine();
    g_signal_handlers_disconnect_by_data(manager_, this);
    g_clear_object(&manager_);
    // After a reconnection the state is told again, even if it is the same.
    lastReport_.reset();
  }

  // Keeps the line on the chosen modem while it is there, and finds it again
  // when it comes back (a reset, a restart of ModemManager).
  void followModems() {
    if (line_ && !stillThere(line_->modem())) dropLine();
    if (!line_) {
      if (MMObject* chosen = chooseModem()) {
        line_ = std::make_unique<ModemLine>(chosen, events_);
        report(PhoneEvent{Kind::ModemUsed, {}, mm_object_get_path(chosen)});
        // The line holds its own reference, so the one from chooseModem ends here.
        g_object_unref(chosen);
      }
    }
    if (!line_) {
      gchar* owner = g_dbus_object_manager_client_get_name_owner(G_DBUS_OBJECT_MANAGER_CLIENT(manager_));
      report(PhoneEvent{owner ? Kind::NoVoiceModem : Kind::NoModemManager});
      g_free(owner);
    }
  }

  // Its calls go with it: nothing rings, nothing is in progress.
  void dropLine() {
    if (!line_) return;
    line_.reset();
    // Published after the line is gone, since it can no longer clear its own calls.
    publishPhoneState(std::nullopt, false);
  }

  bool stillThere(MMObject* modem) {
    GDBusObject* current = g_dbus_object_manager_get_object(G_DBUS_OBJECT_MANAGER(manager_), mm_object_get_path(modem));
    // A restart can put a new object at the same path, so the pointers are compared, and the voice
    // interface may have gone from an object that stayed.
    const bool same = current == G_DBUS_OBJECT(modem) && mm_object_peek_modem_voice(modem);
    if (current) g_object_unref(current);
    return same;
  }

  bool chosen(MMObject* modem) const {
    const std::string& id = settings_.modemId;
    if (!mm_object_peek_modem_voice(modem)) return false;
    if (id.empty()) return true;
    // "0" is compared as "/org/freedesktop/ModemManager1/Modem/0", any other id as it stands.
    return mm_object_get_path(modem) == (isIndex(id) ? modemPathPrefix + id : id);
  }

  // A new reference, or null.
  MMObject* chooseModem() {
    GList* objects = g_dbus_object_manager_get_objects(G_DBUS_OBJECT_MANAGER(manager_));
    MMObject* found = nullptr;
    // The first match wins; its extra reference outlives the list freed below.
    for (GList* item = objects; item && !found; item = item->next)
      if (chosen(MM_OBJECT(item->data))) found = MM_OBJECT(g_object_ref(item->data));
    g_list_free_full(objects, g_object_unref);
    return found;
  }

  // Says what changed, once.
  void report(const PhoneEvent& event) {
    // Events the line sends itself bypass this check, so repeated ones still get through.
    if (event == lastReport_) return;
    lastReport_ = event;
    if (events_) events_(timeGetTime(), event);
  }

  ModemSettings settings_;
  std::optional<ModemNotices> notices_;  // before the events that reach it, and after them to go
  PhoneEventSink events_;
  std::optional<BusConnection> bus_;
  MMManager* manager_ = nullptr;
  std::unique_ptr<ModemLine> line_;
  std::optional<PhoneEvent> lastReport_;
};

// The factory captures its own copy of the sink, as `events` is only a reference here.
ModemPhone::ModemPhone(ModemSettings settings, const PhoneEventSink& events)
    : LinePhone("modem", events,
                [settings = std::move(settings), events] { return std::make_unique<Follower>(settings, events); }) {}
