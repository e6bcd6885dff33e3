#pragma once
// The real GNOME Calls (gnome-calls --daemon) on a private session bus of its
// own, under a private Xvfb, with its folders and settings in a temporary
// folder: its ModemManager provider looks for ModemManager on `modemBus` (a
// ModemManagerRig's), its SIP provider takes calls in direct mode on a UDP port
// of its own. Construction returns once both providers have their origins;
// anything that does not come up within its bounded wait throws, with the
// daemons' own output.

#include "tests/support/modem/daemon_process.h"
#include "tests/support/modem/private_bus.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class GnomeCallsRig {
public:
  explicit GnomeCallsRig(const std::string& modemBus);
  ~GnomeCallsRig();
  GnomeCallsRig(const GnomeCallsRig&) = delete;
  GnomeCallsRig& operator=(const GnomeCallsRig&) = delete;

  // The session bus, where GNOME Calls is.
  const std::string& busAddress() const { return bus_->address(); }
  // Where its SIP provider takes calls: host:port.
  const std::string& sipAddress() const { return sipAddress_; }
  // The address its SIP provider binds to (the host's main one), for a caller.
  const std::string& sipHost() const { return sipHost_; }

  // SIGTERM, waiting until it is off the bus; it hangs its calls up as it goes.
  void stopCalls();
  // Started again on the same bus, display and settings.
  void startCalls();

  struct Call {
    std::string path;
    unsigned state;
  };
  // Its calls as it shows them now.
  std::vector<Call> calls();
  // As a second client on its bus: the user's dialer, the lock screen.
  void act(const std::string& path, const char* method);
  template <typename Done>
  bool waitForCalls(Done done, std::chrono::milliseconds limit);

  // GNOME Calls' unique name on the bus, once it is there.
  std::string owner();
  std::string failure(const std::string& what) const;

private:
  void tearDown();

  std::string modemBus_;
  ScratchFolder folder_{"tervalo-calls"};  // goes last, after every daemon in it
  std::string display_;
  int sipPort_ = 0;
  std::string sipHost_;
  std::string sipAddress_;
  std::unique_ptr<DaemonProcess> xServer_;
  std::unique_ptr<PrivateBus> bus_;
  std::unique_ptr<DaemonProcess> calls_;
};

template <typename Done>
bool GnomeCallsRig::waitForCalls(Done done, std::chrono::milliseconds limit) {
  return waitUntil([&] { return done(calls()); }, limit);
}
