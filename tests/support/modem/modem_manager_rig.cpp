/*
 * Brings up the fake modem, then a private bus, then a real ModemManager on it, and drives that
 * daemon over D-Bus until the modem is registered. start() makes the bus, startModemManager() the
 * daemon, and handOverModem() names the fake modem's socket to it and leaves the object path in
 * modemPath_. calls(), deleteEndedCalls() and hangUpAll() work on that path, which is empty
 * whenever the daemon has been stopped. A step of the set-up that fails throws with the daemons'
 * output.
 */
#include "tests/support/modem/modem_manager_rig.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* MM_NAME = "org.freedesktop.ModemManager1";
constexpr const char* MM_PATH = "/org/freedesktop/ModemManager1";
constexpr const char* MODEM_INTERFACE = "org.freedesktop.ModemManager1.Modem";
constexpr int MODEM_STATE_REGISTERED = 8;
constexpr auto START_LIMIT = std::chrono::seconds(30);  // generous: CI machines may be busy

// Owns the reference PrivateBus::call() returns, so that an early return or a throw still releases
// it. Null stands for a failed call. Copying one would release the same reference twice.
struct Reply {
  GVariant* value = nullptr;
  ~Reply() {
    if (value) g_variant_unref(value);
  }
};

// Get answers with the value boxed in a variant; the value comes out as a reference of its own,
// which the caller must release. Null when the call failed.
GVariant* property(PrivateBus& bus, const char* path, const char* interface, const char* name) {
  Reply reply{
      bus.call(MM_NAME, path, "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", interface, name))};
  if (!reply.value) return nullptr;
  GVariant* boxed = nullptr;
  g_variant_get(reply.value, "(v)", &boxed);
  return boxed;
}

// The first modem object ModemManager lists, or "".
std::string firstModem(PrivateBus& bus) {
  Reply reply{bus.call(MM_NAME, MM_PATH, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr)};
  if (!reply.value) return "";
  GVariantIter* objects = nullptr;
  g_variant_get(reply.value, "(a{oa{sa{sv}}})", &objects);
  const char* path = nullptr;
  GVariant* interfaces = nullptr;
  std::string found;
  // `found` is tested first, so no further entry is fetched after a hit, whose `interfaces` nobody
  // would release. `path` is borrowed from the reply and has to be copied while that lives.
  while (found.empty() && g_variant_iter_next(objects, "{&o@a{sa{sv}}}", &path, &interfaces)) {
    found = path;
    g_variant_unref(interfaces);
  }
  g_variant_iter_free(objects);
  return found;
}

}  // namespace

ModemManagerRig::ModemManagerRig(Log log, Start start) : log_(log) {
  try {
    modem_ = std::make_unique<FakeAtModem>(folder_.at("at.sock"));
  } catch (...) {
    tearDown();
    throw;
  }
  // Outside the try, since start() tears everything down itself before it throws.
  if (start == Start::Now) this->start();
}

void ModemManagerRig::start() {
  try {
    bus_ = std::make_unique<PrivateBus>(folder_.path());
    startModemManager();
  } catch (...) {
    tearDown();
    throw;
  }
}

ModemManagerRig::~ModemManagerRig() { tearDown(); }

// ModemManager goes before the bus and the socket it uses. Left to the members' own destruction,
// which runs from the last declared to the first, the fake modem would go first, under a running
// daemon.
void ModemManagerRig::tearDown() {
  modemManager_.reset();
  bus_.reset();
  modem_.reset();
}

// A daemon that has not been made yet is passed as null, so this works at any stage of the set-up.
std::string ModemManagerRig::failure(const std::string& what) const {
  return daemonsSaid(what, {bus_ ? &bus_->daemon() : nullptr, modemManager_.get()});
}

void ModemManagerRig::startModemManager() {
  std::vector<std::string> command{"ModemManager", "--test-session", "--test-no-udev", "--test-enable",
                                   "--test-no-suspend-resume"};
  if (log_ == Log::Debug)
    command.insert(command.end(), {"--debug", "--log-timestamps"});
  else
    command.push_back("--log-level=WARN");
  // The bus must be up, as its address goes into the daemon's environment. The new process is made
  // before the assignment drops the old one, so an earlier ModemManager has to be stopped first,
  // as stopModemManager() does.
  modemManager_ = std::make_unique<DaemonProcess>(
      std::move(command), std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + bus_->address()},
      folder_.at("ModemManager.log"));
  const bool owned = bus_->waitForOwner(MM_NAME, *modemManager_, START_LIMIT);
  if (!owned) throw std::runtime_error(failure("ModemManager did not come on the bus"));
  handOverModem();
}

// No probing in the test profile: the modem appears at once, disabled; enabling
// it makes ModemManager connect again and register.
void ModemManagerRig::handOverModem() {
  std::string error;
  const char* ports[] = {modem_->socketPath().c_str(), nullptr};
  Reply set{bus_->call(MM_NAME, MM_PATH, "org.freedesktop.ModemManager1.Test", "SetProfile",
                       g_variant_new("(ss^as)", "fake0", "generic", ports), &error)};
  if (!set.value) throw std::runtime_error(failure("SetProfile failed: " + error));
  // Each poll stores what it finds, so modemPath_ holds the modem's path once the wait succeeds
  // and is empty after a timeout.
  if (!waitUntil([&] { return !(modemPath_ = firstModem(*bus_)).empty(); }, START_LIMIT))
    throw std::runtime_error(failure("no modem object appeared"));
  Reply enabled{bus_->call(MM_NAME, modemPath_.c_str(), MODEM_INTERFACE, "Enable", g_variant_new("(b)", TRUE), &error)};
  if (!enabled.value) throw std::runtime_error(failure("Enable failed: " + error));
  bool registered = waitUntil(
      [&] {
        GVariant* state = property(*bus_, modemPath_.c_str(), MODEM_INTERFACE, "State");
        // A state that cannot be read counts as 0, which is not the registered state, so the wait
        // polls again.
        int value = state ? g_variant_get_int32(state) : 0;
        if (state) g_variant_unref(state);
        return value == MODEM_STATE_REGISTERED;
      },
      START_LIMIT);
  if (!registered) throw std::runtime_error(failure("the modem did not register"));
  modem_->clearCommands();  // the tests look at what comes after set-up
}

// Only the process stops; its object stays, so failure() still has it to ask. With the path
// cleared, calls() gives an empty list without asking the bus.
void ModemManagerRig::stopModemManager() {
  modemManager_->stop();
  modemPath_.clear();
}

// The fake modem and the folder stay, which is what lets start() bring the bus back at the same
// address.
void ModemManagerRig::stopBus() {
  modemManager_.reset();
  bus_.reset();
  modemPath_.clear();
}

std::vector<ModemManagerRig::CallState> ModemManagerRig::calls() {
  std::vector<CallState> result;
  if (modemPath_.empty()) return result;
  GVariant* paths = property(*bus_, modemPath_.c_str(), "org.freedesktop.ModemManager1.Modem.Voice", "Calls");
  if (!paths) return result;
  GVariantIter iter;
  g_variant_iter_init(&iter, paths);
  const char* path = nullptr;
  while (g_variant_iter_next(&iter, "&o", &path)) {
    GVariant* state = property(*bus_, path, "org.freedesktop.ModemManager1.Call", "State");
    // A call that goes between the listing and this read is kept, with state -1.
    result.push_back({path, state ? g_variant_get_int32(state) : -1});
    if (state) g_variant_unref(state);
  }
  g_variant_unref(paths);
  return result;
}

void ModemManagerRig::deleteEndedCalls() {
  constexpr int terminated = 7;
  // calls() gives a copy, so deleting does not disturb the loop. A deletion that fails is passed
  // over, unlike a failure in hangUpAll().
  for (const CallState& ended : calls())
    if (ended.state == terminated) {
      Reply deleted{bus_->call(MM_NAME, modemPath_.c_str(), "org.freedesktop.ModemManager1.Modem.Voice", "DeleteCall",
                               g_variant_new("(o)", ended.path.c_str()))};
    }
}

void ModemManagerRig::hangUpAll() {
  std::string error;
  Reply done{bus_->call(MM_NAME, modemPath_.c_str(), "org.freedesktop.ModemManager1.Modem.Voice", "HangupAll", nullptr,
                        &error)};
  if (!done.value) throw std::runtime_error(failure("HangupAll failed: " + error));
}

// GIO and libmm-glib keep what their own threads made past the end of a test;
// leaks through our code are still reported. The libraries keep no frame
// pointers, so telling them apart takes the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libmm-glib.so\n"
         "leak:libgio-2.0.so\n";
}
