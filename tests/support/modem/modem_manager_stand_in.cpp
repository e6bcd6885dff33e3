/*
 * Drives a python3-dbusmock process on a private bus so that a test can place each change of a
 * call by hand. The constructor starts the bus, then the mock, then gives it one modem object;
 * later steps go through mock() to the mock's control interface, except terminate(), which uses
 * the call's own Hangup. calls_ is the local copy of the modem's Calls list, sent whole by
 * publishCalls() after each change. A call's object and its place in that list are separate, so a
 * test can have either without the other.
 */
#include "tests/support/modem/modem_manager_stand_in.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* MM_NAME = "org.freedesktop.ModemManager1";
constexpr const char* MM_PATH = "/org/freedesktop/ModemManager1";
constexpr const char* VOICE_INTERFACE = "org.freedesktop.ModemManager1.Modem.Voice";
constexpr const char* CALL_INTERFACE = "org.freedesktop.ModemManager1.Call";
constexpr auto START_LIMIT = std::chrono::seconds(30);  // generous: CI machines may be busy

// A call's state change as ModemManager's stand-in makes it: the property first,
// then StateChanged (the real daemon's order is the other way round).
std::string changeState(int state, int reason) {
  // The old state is read first because UpdateProperties overwrites it. On a ringing call,
  // changeState(4, 3) sets State 4 and StateReason 3, then emits StateChanged(3, 4, 3).
  return "old = self.props['" + std::string(CALL_INTERFACE) + "']['State']\n"
         "self.UpdateProperties('" + CALL_INTERFACE + "', {'State': dbus.Int32(" + std::to_string(state) +
         "), 'StateReason': dbus.Int32(" + std::to_string(reason) + ")})\n"
         "self.EmitSignal('" + CALL_INTERFACE + "', 'StateChanged', 'iiu', [old, " + std::to_string(state) + ", " +
         std::to_string(reason) + "])\n";
}

constexpr int CALL_STATE_ACTIVE = 4;
constexpr int CALL_STATE_TERMINATED = 7;
constexpr int REASON_ACCEPTED = 3;
constexpr int REASON_TERMINATED = 4;

}  // namespace

const std::string ModemManagerStandIn::acceptAnswers = changeState(CALL_STATE_ACTIVE, REASON_ACCEPTED);

std::string ModemManagerStandIn::acceptRefused(const std::string& errorName, const std::string& message) {
  // Both texts go into single-quoted Python literals as they are, so they must hold no single
  // quote, backslash or line break.
  return "raise dbus.exceptions.DBusException('" + message + "', name='" + errorName + "')";
}

ModemManagerStandIn::ModemManagerStandIn() {
  try {
    bus_ = std::make_unique<PrivateBus>(folder_.path());
    // Debian's own interpreter: the one the package is installed for.
    standIn_ = std::make_unique<DaemonProcess>(
        std::vector<std::string>{"/usr/bin/python3", "-m", "dbusmock", "--session", "--is-object-manager", MM_NAME,
                                 MM_PATH, MM_NAME},
        std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + bus_->address()}, folder_.at("dbusmock.log"));
    if (!bus_->waitForOwner(MM_NAME, *standIn_, START_LIMIT))
      throw std::runtime_error("python3-dbusmock did not come on the bus\n--- it said:\n" + standIn_->output());
    // Before any client asks GetManagedObjects: libmm-glib's manager needs the answer at once.
    mock(MM_PATH, "AddObject",
         g_variant_new_parsed("(%o, 'org.freedesktop.ModemManager1.Modem', {'State': <8>}, @a(ssss) [])", modemPath));
    // The modem's path takes requests only once AddObject has made it. `@ao` gives the empty array
    // a type, which the parser couldn't infer.
    mock(modemPath, "AddProperties",
         g_variant_new_parsed("(%s, {'Calls': <@ao []>, 'EmergencyOnly': <false>})", VOICE_INTERFACE));
  } catch (...) {
    tearDown();
    throw;
  }
}

ModemManagerStandIn::~ModemManagerStandIn() { tearDown(); }

void ModemManagerStandIn::tearDown() {
  standIn_.reset();
  bus_.reset();
}

void ModemManagerStandIn::mock(const std::string& path, const char* method, GVariant* parameters) {
  std::string error;
  g_autoptr(GVariant) reply = bus_->call(MM_NAME, path.c_str(), "org.freedesktop.DBus.Mock", method, parameters, &error);
  // A refusal throws, so a test stops at the step that failed.
  if (!reply) throw std::runtime_error(std::string("the stand-in refused ") + method + ": " + error);
}

void ModemManagerStandIn::publishCalls() {
  GVariantBuilder paths;
  // The explicit type lets an empty calls_ go out as a valid empty array once the last call is
  // deleted.
  g_variant_builder_init(&paths, G_VARIANT_TYPE("ao"));
  for (const std::string& call : calls_) g_variant_builder_add(&paths, "o", call.c_str());
  mock(modemPath, "UpdateProperties",
       g_variant_new_parsed("(%s, {'Calls': <%*>})", VOICE_INTERFACE, g_variant_builder_end(&paths)));
}

void ModemManagerStandIn::ring(const std::string& path, const std::string& number, const std::string& accept) {
  const std::string hangup = changeState(CALL_STATE_TERMINATED, REASON_TERMINATED);
  // Each method entry holds a name, its input and output signatures and the Python it runs; the
  // Hangup script waits in the object for terminate().
  mock(MM_PATH, "AddObject",
       g_variant_new_parsed("(%o, %s, {'State': <3>, 'StateReason': <2>, 'Direction': <1>, 'Number': <%s>},"
                            " [('Accept', '', '', %s), ('Hangup', '', '', %s)])",
                            path.c_str(), CALL_INTERFACE, number.c_str(), accept.c_str(), hangup.c_str()));
  // This only lists and signals the path, without looking for an object, so it serves a live call
  // too.
  announceVanished(path);
}

void ModemManagerStandIn::announceVanished(const std::string& path) {
  calls_.push_back(path);
  // Calls changes before CallAdded goes out, so a client that reads the list on the signal finds
  // the path.
  publishCalls();
  mock(modemPath, "EmitSignal", g_variant_new_parsed("(%s, 'CallAdded', 'o', [<%o>])", VOICE_INTERFACE, path.c_str()));
}

// Leaves calls_ alone, so Calls lists the path until deleteCall().
void ModemManagerStandIn::vanish(const std::string& path) {
  mock(MM_PATH, "RemoveObject", g_variant_new("(o)", path.c_str()));
}

// Runs the script ring() stored, so the path must be a call that ring() made and vanish() hasn't
// removed. A ringing call gives StateChanged(3, 7, 4), an accepted one StateChanged(4, 7, 4).
void ModemManagerStandIn::terminate(const std::string& path) {
  std::string error;
  g_autoptr(GVariant) reply = bus_->call(MM_NAME, path.c_str(), CALL_INTERFACE, "Hangup", nullptr, &error);
  if (!reply) throw std::runtime_error("the stand-in's Hangup failed: " + error);
}

// Takes out every entry equal to `path`; the object itself stays on the bus until vanish().
void ModemManagerStandIn::deleteCall(const std::string& path) {
  std::erase(calls_, path);
  publishCalls();
  mock(modemPath, "EmitSignal", g_variant_new_parsed("(%s, 'CallDeleted', 'o', [<%o>])", VOICE_INTERFACE, path.c_str()));
}
