/*
 * Runs a dbus-daemon on a socket in the given folder and wraps one client connection to it in
 * blocking calls. The constructor writes the configuration, starts the daemon and retries until a
 * connection stands; call() and hasOwner() then share that connection. waitUntil() is the polling
 * loop beneath the bounded waits here and in the rig.
 */
#include "tests/support/modem/private_bus.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto START_LIMIT = std::chrono::seconds(30);  // generous: CI machines may be busy
constexpr int CALL_TIMEOUT_MS = 20000;

// The one place that names the socket, so addressIn() and the running bus agree on the address.
std::string socketIn(const std::string& folder) { return folder + "/bus"; }

std::string writeConfig(const std::string& folder) {
  std::string socket = socketIn(folder);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the daemon reads it.
  std::ofstream(folder + "/bus.conf")
      << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig><type>session</type><listen>unix:path="
      << socket
      << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
         "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
         "<allow own=\"*\"/></policy></busconfig>\n";
  return socket;
}

}  // namespace

// `done` is asked before the clock, so it runs at least once even with a limit of zero. With a
// limit of 25 ms and a quick `done`, it is asked at about 0, 10, 20 and 30 ms before the wait
// fails. A `done` that blocks can overrun the limit.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Its address is known before it starts: a socket in the folder, written into its configuration.
ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the name it chose over the Xs, so `pattern` is the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

// The overload with an error code keeps a failed removal from throwing out of a destructor.
ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string PrivateBus::addressIn(const std::string& folder) { return "unix:path=" + socketIn(folder); }

// address_ is declared before daemon_ and so is initialised first: writeConfig() has run by the
// time the daemon starts.
PrivateBus::PrivateBus(const std::string& folder)
    : address_("unix:path=" + writeConfig(folder)),
      daemon_({"dbus-daemon", "--nofork", "--config-file=" + folder + "/bus.conf"}, {}, folder + "/bus.log") {
  const std::string socket = socketIn(folder);
  GError* error = nullptr;
  waitUntil(
      [&] {
        // A daemon that has ended stops the wait at once, so the outcome is judged by connection_
        // and not by what waitUntil() returns.
        if (!daemon_.running()) return true;
        if (!std::filesystem::exists(socket)) return false;
        // The socket file can exist before the daemon accepts connections, so a failed try is
        // repeated; GLib wants the error of the last one cleared first.
        g_clear_error(&error);
        connection_ =
            g_dbus_connection_new_for_address_sync(address_.c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, &error);
        return connection_ != nullptr;
      },
      START_LIMIT);
  if (!connection_) {
    std::string why = error ? std::string(": ") + error->message : "";
    g_clear_error(&error);
    throw std::runtime_error("the private bus did not start" + why + "\n--- dbus-daemon said:\n" + daemon_.output());
  }
}

// Runs before daemon_ is destroyed, so the connection closes ahead of its bus.
PrivateBus::~PrivateBus() {
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
}

// A floating `parameters` is taken over by the call. Without auto-start, a name nobody owns fails
// instead of having the bus launch a service.
GVariant* PrivateBus::call(const char* destination, const char* path, const char* interface, const char* method,
                           GVariant* parameters, std::string* error) {
  GError* failure = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(connection_, destination, path, interface, method, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, CALL_TIMEOUT_MS, nullptr, &failure);
  if (!reply) {
    if (error) *error = failure->message;
    g_error_free(failure);
  }
  return reply;
}

// A failed query counts as no owner, and its limit of one second keeps a single poll short.
bool PrivateBus::hasOwner(const char* name) {
  GVariant* reply = g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
  gboolean has = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &has);
    g_variant_unref(reply);
  }
  return has;
}

bool PrivateBus::waitForOwner(const char* name, DaemonProcess& owner, std::chrono::milliseconds limit) {
  bool owned = false;
  waitUntil([&] { return !owner.running() || (owned = hasOwner(name)); }, limit);
  // Asked again because the owner may have ended just after its name was seen.
  return owned && owner.running();
}
