#pragma once
// The real ModemManager on a private bus, driving a fake AT modem, each in a
// temporary folder of its own so that rigs run side by side. Construction
// returns with the modem set up and enabled (registered); anything that does
// not come up within its bounded wait throws, with the daemon's own output.

#include "tests/support/modem/daemon_process.h"
#include "tests/support/modem/fake_at_modem.h"
#include "tests/support/modem/private_bus.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class ModemManagerRig {
public:
  // ModemManager writes its log line by line on its main thread, and a busy disk
  // stalls that thread for tens of milliseconds now and then, several times a
  // call at the debug level: the tests keep that log for their failure messages,
  // a benchmark has warnings only.
  enum class Log { Debug, Quiet };

  // Later: the bus, and ModemManager on it, come only with start(); its
  // address is known before, for a program that looks for a bus not there yet.
  enum class Start { Now, Later };

  explicit ModemManagerRig(Log log = Log::Debug, Start start = Start::Now);
  ~ModemManagerRig();
  ModemManagerRig(const ModemManagerRig&) = delete;
  ModemManagerRig& operator=(const ModemManagerRig&) = delete;

  const std::string& busAddress() const { return busAddress_; }
  void start();
  FakeAtModem& modem() { return *modem_; }
  // The modem's object path, once it is there.
  const std::string& modemPath() const { return modemPath_; }

  void stopModemManager();
  // The bus goes, and ModemManager with it; start() brings both back on the same address.
  void stopBus();
  // Started again, with the fake modem handed over and enabled once more.
  void startModemManager();

  struct CallState {
    std::string path;
    int state;
  };
  // ModemManager's calls and their states, as it shows them now.
  std::vector<CallState> calls();
  // Deletes the calls that have ended, as a phone's call program does.
  void deleteEndedCalls();
  // Hangs every call up, as the phone's call program does when the user ends
  // the call. (A NO CARRIER right after an answer is lost on ModemManager.)
  void hangUpAll();
  // Waits up to `limit` until `done` holds of calls().
  template <typename Done>
  bool waitForCalls(Done done, std::chrono::milliseconds limit);

private:
  void tearDown();
  void handOverModem();
  std::string failure(const std::string& what) const;

  Log log_;
  ScratchFolder folder_{"tervalo-mm"};  // goes last, after every daemon in it
  std::string busAddress_ = PrivateBus::addressIn(folder_.path());
  std::string modemPath_;
  std::unique_ptr<PrivateBus> bus_;
  std::unique_ptr<DaemonProcess> modemManager_;
  std::unique_ptr<FakeAtModem> modem_;
};

template <typename Done>
bool ModemManagerRig::waitForCalls(Done done, std::chrono::milliseconds limit) {
  return waitUntil([&] { return done(calls()); }, limit);
}
