#include "device/calls/calls_phone.h"

#include "device/calls/calls_line.h"
#include "device/phone/bus_connection.h"
#include "platform/base/clock.h"

#include <gio/gio.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const char* callsName = "org.gnome.Calls";
constexpr const char* callsPath = "/org/gnome/Calls";
constexpr gint startTimeoutMs = 10000;

using Kind = PhoneEvent::Kind;

std::string takeMessage(GError* error) {
  g_dbus_error_strip_remote_error(error);
  std::string message = g_strchomp(error->message);
  g_error_free(error);
  return message;
}

}  // namespace

// GNOME Calls' side of the phone, on the loop's thread: its name's owner, and
// the calls of the owner there is.
class CallsPhone::Follower final : public LinePhone::Line {
public:
  Follower(const std::string& busAddress, PhoneEventSink events) : events_(std::move(events)) {
    bus_.emplace(
        BusConnection::Bus::Session, busAddress, [this](GDBusConnection* connection) { return follow(connection); },
        [this] { unfollow(); }, [this](const PhoneEvent& event) { report(event); });
  }

  ~Follower() override {
    bus_.reset();
    g_cancellable_cancel(starting_);
    g_object_unref(starting_);
  }

  void key(BYTE virtualKey, DWORD flags) override {
    if (line_) line_->key(virtualKey, flags);
  }

private:
  std::optional<PhoneEvent> follow(GDBusConnection* connection) {
    connection_ = connection;
    watch_ = g_bus_watch_name_on_connection(
        connection, callsName, G_BUS_NAME_WATCHER_FLAGS_NONE,
        +[](GDBusConnection*, const gchar*, const gchar* owner, gpointer self) {
          static_cast<Follower*>(self)->appeared(owner);
        },
        +[](GDBusConnection*, const gchar*, gpointer self) { static_cast<Follower*>(self)->vanished(); }, this,
        nullptr);
    return std::nullopt;
  }

  // The bus went: so did GNOME Calls, for all the program can know.
  void unfollow() {
    g_bus_unwatch_name(watch_);
    watch_ = 0;
    dropOwner();
    connection_ = nullptr;
    lastReport_.reset();
  }

  // A new owner (GNOME Calls started, or started again): its calls, by its
  // unique name. Made here, not in GIO's worker thread, so that its signals
  // come to this thread's context; the one round trip is its list of calls.
  void appeared(const std::string& owner) {
    firstLook_ = false;
    if (owner == owner_) return;
    if (line_) line_->endAll();
    dropOwner();
    owner_ = owner;
    GError* error = nullptr;
    GDBusObjectManager* manager =
        g_dbus_object_manager_client_new_sync(connection_, G_DBUS_OBJECT_MANAGER_CLIENT_FLAGS_DO_NOT_AUTO_START,
                                              owner.c_str(), callsPath, nullptr, nullptr, nullptr, nullptr, &error);
    if (!manager) return report(PhoneEvent{Kind::CallsUnfollowed, {}, takeMessage(error)});
    line_ = std::make_unique<CallsLine>(manager, events_);
    g_object_unref(manager);
    report(PhoneEvent{Kind::CallsFollowed, {}, owner_});
  }

  // GNOME Calls hangs its calls up when it stops: they end with it.
  void vanished() {
    if (line_) line_->endAll();
    dropOwner();
    report(PhoneEvent{Kind::NoCalls});
    if (std::exchange(firstLook_, false)) start();
  }

  void dropOwner() {
    if (line_) {
      line_.reset();
      publishPhoneState(std::nullopt, false);
    }
    owner_.clear();
  }

  // Once, by D-Bus activation: a GNOME Calls that then comes is followed as any other.
  void start() {
    g_dbus_connection_call(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "StartServiceByName",
        g_variant_new("(su)", callsName, 0U), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, startTimeoutMs, starting_,
        +[](GObject* connection, GAsyncResult* result, gpointer self) {
          GError* error = nullptr;
          GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error);
          if (reply) {
            g_variant_unref(reply);
          } else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
            g_error_free(error);
          } else {
            static_cast<Follower*>(self)->report(PhoneEvent{Kind::CallsStartFailed, {}, takeMessage(error)});
          }
        },
        this);
  }

  // Says what changed, once.
  void report(const PhoneEvent& event) {
    if (event == lastReport_) return;
    lastReport_ = event;
    if (events_) events_(timeGetTime(), event);
  }

  PhoneEventSink events_;
  std::optional<BusConnection> bus_;
  GDBusConnection* connection_ = nullptr;  // the bus's, while it is followed
  guint watch_ = 0;
  std::string owner_;  // GNOME Calls' unique name; empty while it is not there
  std::unique_ptr<CallsLine> line_;
  bool firstLook_ = true;  // until the bus first says whether GNOME Calls is there
  GCancellable* starting_ = g_cancellable_new();
  std::optional<PhoneEvent> lastReport_;
};

CallsPhone::CallsPhone(std::string busAddress, const PhoneEventSink& events)
    : LinePhone("calls", events, [busAddress = std::move(busAddress), events] {
        return std::make_unique<Follower>(busAddress, events);
      }) {}
