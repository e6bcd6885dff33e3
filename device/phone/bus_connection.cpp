/*
 * Keeps one private connection to a D-Bus bus alive for its owner. attempt() calls connect(),
 * which finds the address, connects and hands the connection to follow_; a failure goes to fail(),
 * which tells it and sets a timer that comes back to attempt(). When the bus closes the
 * connection, drop() unfollows and releases it and attempt() runs again. A retry is pending only
 * while there is no connection.
 */
#include "device/phone/bus_connection.h"

#include <gio/gio.h>

#include <utility>

namespace {

using Kind = PhoneEvent::Kind;

// Takes the error over: the text is copied out before it is freed, so the error must be set and
// must not be used afterwards.
std::string takeMessage(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  return message;
}

}  // namespace

BusConnection::BusConnection(Bus bus, std::string address, Follow follow, Unfollow unfollow, Tell tell)
    : bus_(bus),
      address_(std::move(address)),
      follow_(std::move(follow)),
      unfollow_(std::move(unfollow)),
      tell_(std::move(tell)) {
  // The first try blocks here, so follow_ and tell_ can run before the constructor returns; what
  // they use must exist by then.
  attempt();
}

BusConnection::~BusConnection() {
  // A timer left attached would fire on a destroyed object.
  if (retry_) {
    g_source_destroy(retry_);
    g_source_unref(retry_);
  }
  drop();
}

void BusConnection::attempt() {
  if (auto failure = connect()) return fail(*failure);
  // Being connected ends the run, so a later failure of the same kind is told again.
  failing_.reset();
}

// A connection of our own, so that losing the bus does not end the process.
std::optional<PhoneEvent> BusConnection::connect() {
  GError* error = nullptr;
  const bool system = bus_ == Bus::System;
  std::string address = address_;
  if (address.empty()) {
    gchar* found = g_dbus_address_get_for_bus_sync(system ? G_BUS_TYPE_SYSTEM : G_BUS_TYPE_SESSION, nullptr, &error);
    if (!found) return PhoneEvent{system ? Kind::NoSystemBus : Kind::NoSessionBus, {}, takeMessage(error)};
    address = found;
    g_free(found);
  }
  GDBusConnection* connection =
      g_dbus_connection_new_for_address_sync(address.c_str(),
                                             GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                             nullptr, nullptr, &error);
  if (!connection)
    return PhoneEvent{system ? Kind::BusUnreachable : Kind::SessionBusUnreachable, {}, takeMessage(error)};
  // A refused connection is released here and never reaches connection_, so drop() will not
  // unfollow what was not followed.
  if (auto failure = follow_(connection)) {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return failure;
  }
  connection_ = connection;
  // The bus went (or threw us off): what was followed on it goes, and it is looked for again at once.
  auto closed = +[](GDBusConnection*, gboolean, GError*, gpointer self) {
    static_cast<BusConnection*>(self)->drop();
    static_cast<BusConnection*>(self)->attempt();
  };
  closedHandler_ = g_signal_connect(connection_, "closed", G_CALLBACK(closed), this);
  return std::nullopt;
}

void BusConnection::fail(const PhoneEvent& failure) {
  // Three tries that end in NoSystemBus are told once; a BusUnreachable after them is told, being
  // another kind.
  if (failing_ != failure.kind && tell_) tell_(failure);
  failing_ = failure.kind;
  retry_ = g_timeout_source_new(retryMs);
  g_source_set_callback(
      retry_,
      +[](gpointer data) {
        auto* self = static_cast<BusConnection*>(data);
        // Cleared before the attempt, which may fail and store a new timer in retry_.
        g_source_unref(std::exchange(self->retry_, nullptr));
        self->attempt();
        return gboolean(G_SOURCE_REMOVE);
      },
      this, nullptr);
  g_source_attach(retry_, g_main_context_get_thread_default());
}

// Unfollowed first, so that nothing is left on a connection that is going.
void BusConnection::drop() {
  if (!connection_) return;
  if (unfollow_) unfollow_();
  // Disconnected before the close, or our own close could set off the handler and start another
  // attempt.
  g_signal_handler_disconnect(connection_, closedHandler_);
  g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_clear_object(&connection_);
}
