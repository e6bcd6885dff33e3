#pragma once
// A SIP caller for the tests: baresip with a folder of its own, on UDP ports of
// its own on `host`, driven through its console module over UDP. It logs what
// becomes of its calls ("Call established", the peer's refusal).

#include "tests/support/modem/daemon_process.h"
#include "tests/support/modem/private_bus.h"

#include <chrono>
#include <memory>
#include <string>

class SipCaller {
public:
  // Calls as `user` (sip:USER@HOST:PORT); returns once it is ready.
  SipCaller(const std::string& host, const std::string& user);
  SipCaller(const SipCaller&) = delete;
  SipCaller& operator=(const SipCaller&) = delete;

  // Dials `uri` (sip:calls@host:port).
  void dial(const std::string& uri);
  void hangUp();
  using Time = std::chrono::steady_clock::time_point;

  // Waits up to `limit` for `text` in its output after what was seen so far;
  // gives when it was seen.
  bool waitFor(const std::string& text, std::chrono::milliseconds limit, Time* when = nullptr);
  std::string output() const { return baresip_->output(); }

private:
  void command(const std::string& line);

  ScratchFolder folder_{"tervalo-sip"};  // goes last, after baresip in it
  int consolePort_ = 0;
  std::unique_ptr<DaemonProcess> baresip_;
  std::size_t seen_ = 0;
};

// A UDP port free on `host` now, for a daemon to take.
int freeUdpPort(const std::string& host);
