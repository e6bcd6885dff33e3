#pragma once
// python3-dbusmock standing in for ModemManager on a private bus, for the cases
// that need exact control of D-Bus timing: the test says when each signal goes
// out and what each method answers. It shows one voice modem, registered, with
// no calls; construction returns once it is on the bus, or throws with the
// stand-in's own output.

#include "tests/support/modem/daemon_process.h"
#include "tests/support/modem/private_bus.h"

#include <memory>
#include <string>
#include <vector>

class ModemManagerStandIn {
public:
  static constexpr const char* modemPath = "/org/freedesktop/ModemManager1/Modem/0";

  // What a call's Accept and Hangup do: Python run by the stand-in, with the
  // call as `self`. By default each moves the call on at once.
  static const std::string acceptAnswers;
  static const std::string hangupEnds;
  // The method fails with that D-Bus error; `message` (UTF-8) as it is.
  static std::string refusal(const std::string& errorName, const std::string& message);
  // Accept hangs for `seconds`, as behind an authorisation asked of the user, and then answers.
  static std::string acceptAnswersAfter(int seconds);

  ModemManagerStandIn();
  ~ModemManagerStandIn();
  ModemManagerStandIn(const ModemManagerStandIn&) = delete;
  ModemManagerStandIn& operator=(const ModemManagerStandIn&) = delete;

  const std::string& busAddress() const { return bus_->address(); }

  // A call rings in at `path` (under /org/freedesktop/ModemManager1/Call/):
  // the object, then the modem's Calls, then CallAdded, as ModemManager does.
  void ring(const std::string& path, const std::string& number, const std::string& accept = acceptAnswers,
            const std::string& hangup = hangupEnds);
  // The call's number comes now (a +CLIP after the RING).
  void numberComes(const std::string& path, const std::string& number);
  // CallAdded for a call that is already gone: listed in Calls, not on the bus.
  void announceVanished(const std::string& path);
  // The call's object leaves the bus without a word.
  void vanish(const std::string& path);
  // The caller gives up: the ringing call is terminated (StateChanged), reason unknown.
  void callerGivesUp(const std::string& path);
  // Out of Calls, with CallDeleted.
  void deleteCall(const std::string& path);
  // The modem goes (unplugged, a reset), ModemManager staying.
  void removeModem();

private:
  void tearDown();
  void mock(const std::string& path, const char* method, GVariant* parameters);
  void publishCalls();

  ScratchFolder folder_{"tervalo-mm-stand-in"};  // goes last, after every daemon in it
  std::unique_ptr<PrivateBus> bus_;
  std::unique_ptr<DaemonProcess> standIn_;
  std::vector<std::string> calls_;
};
