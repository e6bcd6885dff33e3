#pragma once
// A voice modem that speaks AT commands on a Unix stream socket, for ModemManager
// to drive in tests: it answers what ModemManager asks at set-up and enabling,
// keeps a call list (+CLCC), acts on ATA, AT+CHUP and AT+CHLD, and logs every
// command it receives with the time it came. The test side raises calls with
// unsolicited lines (RING, +CLIP, +CCWA, NO CARRIER).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeAtModem {
public:
  using Time = std::chrono::steady_clock::time_point;

  struct Command {
    Time time;
    std::string text;
  };

  // The +CLCC stat of a call.
  enum CallStat { Active = 0, Held = 1, Incoming = 4, Waiting = 5 };

  struct Call {
    int index;
    CallStat stat;
    std::string number;
  };

  // Listens on `socketPath` until destroyed; ModemManager may connect more than once.
  explicit FakeAtModem(std::string socketPath);
  ~FakeAtModem();
  FakeAtModem(const FakeAtModem&) = delete;
  FakeAtModem& operator=(const FakeAtModem&) = delete;

  const std::string& socketPath() const { return socketPath_; }

  // A call rings in: RING and, unless `numberLater`, its +CLIP at once. An empty
  // number is a withheld caller.
  void ring(const std::string& number, bool numberLater = false);
  // The +CLIP of the call that rings, when ring() held it back.
  void sendNumber();
  // A second call while one is active: +CCWA, listed as waiting.
  void waitingCall(const std::string& number);
  // The ringing caller gives up (the next poll ends the call), or with none
  // ringing the active one hangs up (NO CARRIER ends it at once).
  void callerGivesUp();
  // ATA answered ERROR from now on.
  void refuseAnswer();

  std::vector<Call> calls() const;
  std::vector<Command> commands() const;
  // Commands that act on calls: ATA, AT+CHUP, AT+CHLD=..., ATH.
  std::vector<std::string> callCommands() const;
  void clearCommands();
  // Waits up to `limit` for a command `accepts` takes; gives when it came.
  bool waitForCommand(const std::function<bool(const std::string&)>& accepts, std::chrono::milliseconds limit,
                      Time* when = nullptr);
  bool waitForCommand(const std::string& text, std::chrono::milliseconds limit, Time* when = nullptr);

private:
  void serve();
  void take(int client);
  void handle(const std::string& command);
  std::string answer(const std::string& command);  // under mutex_
  std::string callList() const;                    // under mutex_
  void sendUnsolicited(const std::string& lines);
  void endCall(int index);  // under mutex_
  int nextIndex() const;    // under mutex_

  std::string socketPath_;
  int listener_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable commandCame_;
  int client_ = -1;
  std::vector<Call> calls_;
  std::vector<Command> commands_;
  std::string heldBackNumber_;
  bool refuseAnswer_ = false;
  std::mutex writeMutex_;
  std::thread thread_;
};
