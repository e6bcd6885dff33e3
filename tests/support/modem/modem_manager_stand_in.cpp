#include "tests/support/modem/modem_manager_stand_in.h"

#include "platform/crt/utf8.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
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
  // The old state has to be read before the update, or the signal would give the new one twice.
  // For a call made by ring(), in state 3, acceptAnswers sends StateChanged with [3, 4, 3]: old
  // state, new state, reason.
  return "old = self.props['" + std::string(CALL_INTERFACE) +
         "']['State']\n"
         "self.UpdateProperties('" +
         CALL_INTERFACE + "', {'State': dbus.Int32(" + std::to_string(state) + "), 'StateReason': dbus.Int32(" +
         std::to_string(reason) +
         ")})\n"
         "self.EmitSignal('" +
         CALL_INTERFACE + "', 'StateChanged', 'iiu', [old, " + std::to_string(state) + ", " + std::to_string(reason) +
         "])\n";
}

// `text` (UTF-8) as a Python string literal, every character but printable ASCII escaped.
std::string pythonText(const std::string& text) {
  // Quotes, backslashes and line breaks are escaped too, so the text cannot end the literal early:
  // "it's" becomes 'it\U00000027s'.
  std::string literal = "'";
  crt::forEachCodePoint(crt::fromUtf8(text), [&literal](char32_t character) {
    if (character >= 0x20 && character < 0x7F && character != '\\' && character != '\'') {
      literal += char(character);
    } else {
      // Room for the backslash, the U, eight hex digits and the closing null: 11 of the 16.
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\U%08x", unsigned{character});
      literal += escape;
    }
  });
  return literal + "'";
}

constexpr int CALL_STATE_ACTIVE = 4;
constexpr int CALL_STATE_TERMINATED = 7;
constexpr int REASON_ACCEPTED = 3;
constexpr int REASON_UNKNOWN = 0;
constexpr int REASON_TERMINATED = 4;
// Where the test's own doings on a call are: no client of ModemManager looks there.
constexpr const char* TEST_INTERFACE = "org.tervalo.Test";

}  // namespace

const std::string ModemManagerStandIn::acceptAnswers = changeState(CALL_STATE_ACTIVE, REASON_ACCEPTED);
const std::string ModemManagerStandIn::hangupEnds = changeState(CALL_STATE_TERMINATED, REASON_TERMINATED);

// `errorName` goes in unescaped, so it must be a plain D-Bus error name without quotes; `message`
// may hold anything.
std::string ModemManagerStandIn::refusal(const std::string& errorName, const std::string& message) {
  return "raise dbus.exceptions.DBusException(" + pythonText(message) + ", name='" + errorName + "')";
}

// The stand-in runs one method at a time: while Accept hangs, nothing else is answered.
std::string ModemManagerStandIn::acceptAnswersAfter(int seconds) {
  // The test's own mock() calls wait through the sleep as well, and PrivateBus gives up on a call
  // after 20 seconds.
  return "import time\ntime.sleep(" + std::to_string(seconds) + ")\n" + acceptAnswers;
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
    // Adds the voice interface to the object just made, so it has to come second. The empty list
    // needs its type written out, as GVariant cannot infer one from `[]`.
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

// `parameters` comes as a fresh floating variant that the call takes over, so callers do not
// release it.
void ModemManagerStandIn::mock(const std::string& path, const char* method, GVariant* parameters) {
  std::string error;
  g_autoptr(GVariant) reply =
      bus_->call(MM_NAME, path.c_str(), "org.freedesktop.DBus.Mock", method, parameters, &error);
  if (!reply) throw std::runtime_error(std::string("the stand-in refused ") + method + ": " + error);
}

// Sends the whole list each time. The builder has a fixed type, so the list stays valid when the
// last call is gone.
void ModemManagerStandIn::publishCalls() {
  GVariantBuilder paths;
  g_variant_builder_init(&paths, G_VARIANT_TYPE("ao"));
  for (const std::string& call : calls_) g_variant_builder_add(&paths, "o", call.c_str());
  mock(modemPath, "UpdateProperties",
       g_variant_new_parsed("(%s, {'Calls': <%*>})", VOICE_INTERFACE, g_variant_builder_end(&paths)));
}

void ModemManagerStandIn::ring(const std::string& path, const std::string& number, const std::string& accept,
                               const std::string& hangup) {
  // The Python goes in as string arguments, not as part of the parsed text, so its quotes and line
  // breaks need no escaping here.
  mock(MM_PATH, "AddObject",
       g_variant_new_parsed("(%o, %s, {'State': <3>, 'StateReason': <2>, 'Direction': <1>, 'Number': <%s>},"
                            " [('Accept', '', '', %s), ('Hangup', '', '', %s)])",
                            path.c_str(), CALL_INTERFACE, number.c_str(), accept.c_str(), hangup.c_str()));
  // Gives the call a method of the test's own that ends it; callerGivesUp() sets it off later, and
  // the old state is read only then.
  const std::string givesUp = changeState(CALL_STATE_TERMINATED, REASON_UNKNOWN);
  mock(path, "AddMethod", g_variant_new("(sssss)", TEST_INTERFACE, "GiveUp", "", "", givesUp.c_str()));
  // The object is on the bus by now, so the same listing and signal announce a call that is really
  // there.
  announceVanished(path);
}

void ModemManagerStandIn::numberComes(const std::string& path, const std::string& number) {
  mock(path, "UpdateProperties", g_variant_new_parsed("(%s, {'Number': <%s>})", CALL_INTERFACE, number.c_str()));
}

void ModemManagerStandIn::announceVanished(const std::string& path) {
  // Listed before the signal, so a client that reads Calls on CallAdded finds the path.
  calls_.push_back(path);
  publishCalls();
  mock(modemPath, "EmitSignal", g_variant_new_parsed("(%s, 'CallAdded', 'o', [<%o>])", VOICE_INTERFACE, path.c_str()));
}

void ModemManagerStandIn::vanish(const std::string& path) {
  // calls_ is left alone: the path stays in Calls until deleteCall().
  mock(MM_PATH, "RemoveObject", g_variant_new("(o)", path.c_str()));
}

void ModemManagerStandIn::callerGivesUp(const std::string& path) {
  std::string error;
  // Not through mock(), since GiveUp is on the test's interface. Only ring() adds it, so a call
  // merely announced as vanished cannot give up.
  g_autoptr(GVariant) reply = bus_->call(MM_NAME, path.c_str(), TEST_INTERFACE, "GiveUp", nullptr, &error);
  if (!reply) throw std::runtime_error("the stand-in's caller could not give up: " + error);
}

void ModemManagerStandIn::deleteCall(const std::string& path) {
  // Takes the path off the list only; the call's object stays on the bus unless vanish() removes
  // it.
  std::erase(calls_, path);
  publishCalls();
  mock(modemPath, "EmitSignal",
       g_variant_new_parsed("(%s, 'CallDeleted', 'o', [<%o>])", VOICE_INTERFACE, path.c_str()));
}

// The mock leaves InterfacesRemoved to us.
void ModemManagerStandIn::removeModem() {
  // ring() and deleteCall() are of no use after this, as both publish on the modem's object.
  mock(MM_PATH, "RemoveObject", g_variant_new("(o)", modemPath));
  mock(MM_PATH, "EmitSignal",
       g_variant_new_parsed("('org.freedesktop.DBus.ObjectManager', 'InterfacesRemoved', 'oas', [<%o>, <[%s, %s]>])",
                            modemPath, "org.freedesktop.ModemManager1.Modem", VOICE_INTERFACE));
}
