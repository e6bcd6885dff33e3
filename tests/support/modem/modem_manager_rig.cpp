#include "tests/support/modem/modem_manager_rig.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* MM_NAME = "org.freedesktop.ModemManager1";
constexpr const char* MM_PATH = "/org/freedesktop/ModemManager1";
constexpr const char* MODEM_INTERFACE = "org.freedesktop.ModemManager1.Modem";
constexpr int MODEM_STATE_REGISTERED = 8;
constexpr auto START_LIMIT = std::chrono::seconds(30);  // generous: CI machines may be busy
constexpr int CALL_TIMEOUT_MS = 20000;

struct Reply {
  GVariant* value = nullptr;
  ~Reply() {
    if (value) g_variant_unref(value);
  }
};

std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Calls a method; empty value and the error's message on failure.
GVariant* call(GDBusConnection* connection, const char* path, const char* interface, const char* method,
               GVariant* parameters, std::string* error) {
  GError* failure = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(connection, MM_NAME, path, interface, method, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, CALL_TIMEOUT_MS, nullptr, &failure);
  if (!reply && error) *error = takeMessage(failure);
  else if (!reply) g_error_free(failure);
  return reply;
}

GVariant* property(GDBusConnection* connection, const char* path, const char* interface, const char* name) {
  Reply reply{call(connection, path, "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", interface, name),
                   nullptr)};
  if (!reply.value) return nullptr;
  GVariant* boxed = nullptr;
  g_variant_get(reply.value, "(v)", &boxed);
  return boxed;
}

// The first modem object ModemManager lists, or "".
std::string firstModem(GDBusConnection* connection) {
  Reply reply{call(connection, MM_PATH, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr, nullptr)};
  if (!reply.value) return "";
  GVariantIter* objects = nullptr;
  g_variant_get(reply.value, "(a{oa{sa{sv}}})", &objects);
  const char* path = nullptr;
  GVariant* interfaces = nullptr;
  std::string found;
  while (found.empty() && g_variant_iter_next(objects, "{&o@a{sa{sv}}}", &path, &interfaces)) {
    found = path;
    g_variant_unref(interfaces);
  }
  g_variant_iter_free(objects);
  return found;
}

}  // namespace

ModemManagerRig::ModemManagerRig() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tervalo-mm-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  try {
    modem_ = std::make_unique<FakeAtModem>(folder_ + "/at.sock");
    startBus();
    startModemManager();
  } catch (...) {
    tearDown();
    throw;
  }
}

ModemManagerRig::~ModemManagerRig() { tearDown(); }

void ModemManagerRig::tearDown() {
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
    connection_ = nullptr;
  }
  modemManager_.reset();
  bus_.reset();
  modem_.reset();
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
  }
}

std::string ModemManagerRig::failure(const std::string& what) const {
  std::string text = what;
  for (const DaemonProcess* daemon : {bus_.get(), modemManager_.get()})
    if (daemon) {
      // The end of a debug log says why; the plugin list before it does not.
      std::string output = daemon->output();
      if (output.size() > 6000) output = "..." + output.substr(output.size() - 6000);
      text += "\n--- " + daemon->name() + " said:\n" + output;
    }
  return text;
}

// A bus of our own that only this user can reach, its address known before it starts.
void ModemManagerRig::startBus() {
  const std::string socket = folder_ + "/bus";
  std::ofstream(folder_ + "/bus.conf") << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                          "<busconfig><type>session</type><listen>unix:path="
                                       << socket
                                       << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                          "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                          "<allow own=\"*\"/></policy></busconfig>\n";
  busAddress_ = "unix:path=" + socket;
  bus_ = std::make_unique<DaemonProcess>(
      std::vector<std::string>{"dbus-daemon", "--nofork", "--config-file=" + folder_ + "/bus.conf"},
      std::vector<std::string>{}, folder_ + "/bus.log");
  GError* error = nullptr;
  bool connected = waitUntil(
      [&] {
        if (!bus_->running()) return true;
        if (!std::filesystem::exists(socket)) return false;
        if (error) g_clear_error(&error);
        connection_ = g_dbus_connection_new_for_address_sync(
            busAddress_.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        return connection_ != nullptr;
      },
      START_LIMIT);
  if (!connection_) throw std::runtime_error(failure("the private bus did not start" +
                                                     (connected || !error ? "" : ": " + takeMessage(error))));
}

void ModemManagerRig::startModemManager() {
  modemManager_ = std::make_unique<DaemonProcess>(
      std::vector<std::string>{"ModemManager", "--test-session", "--test-no-udev", "--test-enable",
                               "--test-no-suspend-resume", "--debug", "--log-timestamps"},
      std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + busAddress_}, folder_ + "/ModemManager.log");
  bool owned = waitUntil(
      [&] {
        if (!modemManager_->running()) return true;
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
            g_variant_new("(s)", MM_NAME), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
        gboolean has = FALSE;
        if (reply) {
          g_variant_get(reply, "(b)", &has);
          g_variant_unref(reply);
        }
        return bool(has);
      },
      START_LIMIT);
  if (!owned || !modemManager_->running()) throw std::runtime_error(failure("ModemManager did not come on the bus"));
  handOverModem();
}

// No probing in the test profile: the modem appears at once, disabled; enabling
// it makes ModemManager connect again and register.
void ModemManagerRig::handOverModem() {
  std::string error;
  const char* ports[] = {modem_->socketPath().c_str(), nullptr};
  Reply set{call(connection_, MM_PATH, "org.freedesktop.ModemManager1.Test", "SetProfile",
                 g_variant_new("(ss^as)", "fake0", "generic", ports), &error)};
  if (!set.value) throw std::runtime_error(failure("SetProfile failed: " + error));
  if (!waitUntil([&] { return !(modemPath_ = firstModem(connection_)).empty(); }, START_LIMIT))
    throw std::runtime_error(failure("no modem object appeared"));
  Reply enabled{call(connection_, modemPath_.c_str(), MODEM_INTERFACE, "Enable", g_variant_new("(b)", TRUE), &error)};
  if (!enabled.value) throw std::runtime_error(failure("Enable failed: " + error));
  bool registered = waitUntil(
      [&] {
        GVariant* state = property(connection_, modemPath_.c_str(), MODEM_INTERFACE, "State");
        int value = state ? g_variant_get_int32(state) : 0;
        if (state) g_variant_unref(state);
        return value == MODEM_STATE_REGISTERED;
      },
      START_LIMIT);
  if (!registered) throw std::runtime_error(failure("the modem did not register"));
  modem_->clearCommands();  // the tests look at what comes after set-up
}

void ModemManagerRig::stopModemManager() {
  modemManager_->stop();
  modemPath_.clear();
}

std::vector<ModemManagerRig::CallState> ModemManagerRig::calls() {
  std::vector<CallState> result;
  if (modemPath_.empty()) return result;
  GVariant* paths = property(connection_, modemPath_.c_str(), "org.freedesktop.ModemManager1.Modem.Voice", "Calls");
  if (!paths) return result;
  GVariantIter iter;
  g_variant_iter_init(&iter, paths);
  const char* path = nullptr;
  while (g_variant_iter_next(&iter, "&o", &path)) {
    GVariant* state = property(connection_, path, "org.freedesktop.ModemManager1.Call", "State");
    result.push_back({path, state ? g_variant_get_int32(state) : -1});
    if (state) g_variant_unref(state);
  }
  g_variant_unref(paths);
  return result;
}

void ModemManagerRig::deleteEndedCalls() {
  constexpr int terminated = 7;
  for (const CallState& ended : calls())
    if (ended.state == terminated) {
      Reply deleted{call(connection_, modemPath_.c_str(), "org.freedesktop.ModemManager1.Modem.Voice", "DeleteCall",
                         g_variant_new("(o)", ended.path.c_str()), nullptr)};
    }
}

// GIO and libmm-glib keep what their own threads made past the end of a test;
// leaks through our code are still reported. The libraries keep no frame
// pointers, so telling them apart takes the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libmm-glib.so\n"
         "leak:libgio-2.0.so\n";
}
