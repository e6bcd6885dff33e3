/*
 * Runs the real GNOME Calls against a private display, a private session bus and a scratch folder,
 * and lets a test drive it over D-Bus. The constructor builds the surroundings in the order they
 * are needed (display, folders and settings files, bus) and then hands over to startCalls, which
 * returns only when the daemon owns its name, has logged two origins and has bound its SIP port.
 * After that, calls() reads the daemon's calls and act() invokes methods on one of them, both
 * through the private bus. A restart is stopCalls followed by startCalls; display, bus, settings
 * and SIP port number stay the same across it.
 */
#include "tests/support/calls/gnome_calls_rig.h"

#include "tests/support/calls/sip_caller.h"

#include <gio/gio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* callsName = "org.gnome.Calls";
constexpr auto startLimit = std::chrono::seconds(30);  // generous: CI machines may be busy
constexpr int displayTries = 20;                       // Xvfb ending at once on each: something else is wrong

// Where a UDP port of this host is bound, as the system shows it; "" for nowhere.
std::string boundAddress(int port) {
  // The flags ask for listening UDP sockets with numeric addresses and no header, so the first
  // line read, if there is one, is already a socket.
  std::string command = "ss -Hlun sport = :" + std::to_string(port);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  char line[512];
  std::string found;
  if (std::fgets(line, sizeof line, pipe)) {
    std::istringstream fields(line);
    std::string state, received, sent, local;
    fields >> state >> received >> sent >> local;
    found = local.substr(0, local.rfind(':'));
  }
  pclose(pipe);
  return found;
}

}  // namespace

// An X display of its own: the first number no other server holds.
GnomeCallsRig::GnomeCallsRig(const std::string& modemBus) : modemBus_(modemBus) {
  try {
    // Starting from the process id spreads test processes that run side by side over 100 to 499:
    // pid 12345 starts at 445 and tries up to 464.
    const int first = 100 + getpid() % 400;
    std::unique_ptr<DaemonProcess> lastTried;  // stopped, for its words if none comes up
    for (int number = first; !xServer_ && number < first + displayTries; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      // A number already taken still uses up one of the tries.
      if (std::filesystem::exists(socket)) continue;
      display_ = ":" + std::to_string(number);
      auto server = std::make_unique<DaemonProcess>(
          std::vector<std::string>{"Xvfb", display_, "-nolisten", "tcp", "-screen", "0", "640x480x24"},
          std::vector<std::string>{}, folder_.at("Xvfb-" + std::to_string(number) + ".log"));
      // A server without its socket serves no one: the next number is tried.
      waitUntil([&] { return std::filesystem::exists(socket) || !server->running(); }, startLimit);
      // Both are checked again because the socket may belong to another server that took the
      // number first while this one ended.
      if (server->running() && std::filesystem::exists(socket)) {
        xServer_ = std::move(server);
      } else {
        server->stop();
        lastTried = std::move(server);
      }
    }
    if (!xServer_) throw std::runtime_error(daemonsSaid("Xvfb found no free display", {lastTried.get()}));
    for (const char* folder : {"home", "config/calls", "config/glib-2.0/settings", "data", "cache", "runtime"})
      std::filesystem::create_directories(folder_.at(folder));
    // The XDG runtime folder has to be accessible to its owner alone.
    std::filesystem::permissions(folder_.at("runtime"), std::filesystem::perms::owner_all);
    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement, before the daemon that reads it starts.
    std::ofstream(folder_.at("config/glib-2.0/settings/keyfile"))
        << "[org/gnome/Calls]\nautoload-plugins=['mm', 'sip']\n";
    // Chosen as free on every address, because the one the SIP provider will bind is known only
    // once it has done so.
    sipPort_ = freeUdpPort("0.0.0.0");
    std::ofstream(folder_.at("config/calls/sip-account.cfg"))
        << "[sip-00]\nId=direct\nHost=127.0.0.1\nUser=calls\nDisplayName=Calls\nProtocol=UDP\nPort=0\n"
           "AutoConnect=true\nDirectMode=true\nLocalPort="
        << sipPort_ << "\nCanTel=false\nMediaEncryption=0\n";
    bus_ = std::make_unique<PrivateBus>(folder_.path());
    startCalls();
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so whatever is already up
    // is taken down here.
    tearDown();
    throw;
  }
}

GnomeCallsRig::~GnomeCallsRig() { tearDown(); }

// Clients go before what they depend on: GNOME Calls first, then its bus, then its display.
// Resetting an empty pointer does nothing, so this also works for a rig that is only partly built.
void GnomeCallsRig::tearDown() {
  calls_.reset();
  bus_.reset();
  xServer_.reset();
}

std::string GnomeCallsRig::failure(const std::string& what) const {
  // Any of the three may be null when construction fails early; the bus needs its own check
  // because its daemon is reached through it.
  return daemonsSaid(what, {xServer_.get(), bus_ ? &bus_->daemon() : nullptr, calls_.get()});
}

// Both providers' origins: the modem's (once ModemManager shows it) and the SIP account's.
void GnomeCallsRig::startCalls() {
  calls_ = std::make_unique<DaemonProcess>(
      std::vector<std::string>{"gnome-calls", "--daemon", "-vvv"},
      std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + bus_->address(), "DBUS_SYSTEM_BUS_ADDRESS=" + modemBus_,
                               "DISPLAY=" + display_, "HOME=" + folder_.at("home"),
                               "XDG_CONFIG_HOME=" + folder_.at("config"), "XDG_DATA_HOME=" + folder_.at("data"),
                               "XDG_CACHE_HOME=" + folder_.at("cache"), "XDG_RUNTIME_DIR=" + folder_.at("runtime"),
                               "GSETTINGS_BACKEND=keyfile", "NO_AT_BRIDGE=1", "GTK_A11Y=none"},
      folder_.at("gnome-calls.log"));
  // After a restart the owner seen here is the new process, as stopCalls has waited for the old
  // one's name to go.
  if (!bus_->waitForOwner(callsName, *calls_, startLimit))
    throw std::runtime_error(failure("GNOME Calls did not come on the bus"));
  auto origins = [this] {
    const std::string output = calls_->output();
    std::size_t count = 0;
    // Moving on by one character after each match keeps the search from finding the same one
    // again.
    for (std::size_t at = 0; (at = output.find("Adding origin", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  // The wait also ends when the daemon does, so a crash is reported at once instead of after the
  // full limit; the second check turns that early end into a failure.
  if (!waitUntil([&] { return origins() >= 2 || !calls_->running(); }, startLimit) || !calls_->running())
    throw std::runtime_error(failure("GNOME Calls did not add its modem and SIP origins"));
  // The condition stores what it reads, so sipHost_ holds the bound address as soon as the wait
  // succeeds.
  if (!waitUntil([&] { return !(sipHost_ = boundAddress(sipPort_)).empty(); }, startLimit))
    throw std::runtime_error(failure("GNOME Calls' SIP provider did not bind its port"));
  sipAddress_ = sipHost_ + ":" + std::to_string(sipPort_);
}

void GnomeCallsRig::stopCalls() {
  // The process ending and the bus dropping its name are separate events; a startCalls in between
  // could take the old owner for the new one.
  calls_->stop();
  if (!waitUntil([&] { return !bus_->hasOwner(callsName); }, startLimit))
    throw std::runtime_error(failure("GNOME Calls stayed on the bus after it was stopped"));
}

std::string GnomeCallsRig::owner() {
  GVariant* reply = bus_->call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
                               g_variant_new("(s)", callsName));
  if (!reply) return "";
  const char* name = nullptr;
  // The name is borrowed from the reply, so it is copied into a string before the reply is
  // released.
  g_variant_get(reply, "(&s)", &name);
  std::string owner = name;
  g_variant_unref(reply);
  return owner;
}

std::vector<GnomeCallsRig::Call> GnomeCallsRig::calls() {
  std::vector<Call> result;
  GVariant* reply =
      bus_->call(callsName, "/org/gnome/Calls", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr);
  // No reply gives the same empty list as a daemon without calls.
  if (!reply) return result;
  GVariantIter* objects = nullptr;
  g_variant_get(reply, "(a{oa{sa{sv}}})", &objects);
  const char* path = nullptr;
  GVariant* interfaces = nullptr;
  // The path is borrowed, while the interfaces come as a new reference each round and are released
  // at the end of it.
  while (g_variant_iter_next(objects, "{&o@a{sa{sv}}}", &path, &interfaces)) {
    // Objects without the call interface are passed over.
    GVariant* properties = g_variant_lookup_value(interfaces, "org.gnome.Calls.Call", G_VARIANT_TYPE("a{sv}"));
    if (properties) {
      Call call{path, 0};
      // A missing State, or one of another type, leaves the 0 set above.
      g_variant_lookup(properties, "State", "u", &call.state);
      result.push_back(call);
      g_variant_unref(properties);
    }
    g_variant_unref(interfaces);
  }
  g_variant_iter_free(objects);
  g_variant_unref(reply);
  return result;
}

void GnomeCallsRig::act(const std::string& path, const char* method) {
  std::string error;
  GVariant* reply = bus_->call(callsName, path.c_str(), "org.gnome.Calls.Call", method, nullptr, &error);
  // Unlike calls(), a refused or unanswered method is an error for the test, with the reason from
  // the bus.
  if (!reply) throw std::runtime_error(std::string(method) + " failed: " + error);
  g_variant_unref(reply);
}
