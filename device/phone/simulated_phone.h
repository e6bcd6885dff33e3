#pragma once
// The simulated phone: its calls (phone_line.h) on a thread of their own. Commands
// and injected keys are queued to that thread; it reaches the program only by
// changing the phone's state values, whose notifications post messages. Its calls
// (CallSimulator) are for scripts and the emulator's phone panel.

#include "device/phone/phone_back_end.h"
#include "device/phone/phone_line.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class SimulatedPhone final : public PhoneBackEnd, public CallSimulator {
public:
  explicit SimulatedPhone(PhoneEventSink events = {});
  ~SimulatedPhone() override;
  SimulatedPhone(const SimulatedPhone&) = delete;
  SimulatedPhone& operator=(const SimulatedPhone&) = delete;

  void ringIn(std::u16string number) override;
  void answerByHand() override;
  void giveUp() override;
  void endCall() override;

  void takeKey(BYTE virtualKey, DWORD flags) override;
  void settle() override;
  // Handles what is queued, then ends the thread.
  void stop() override;
  CallSimulator& calls() override { return *this; }

private:
  using Task = std::function<void(PhoneLine&, DWORD time)>;
  void enqueue(Task task);
  void run();

  struct Queued {
    Task task;
    DWORD time;
  };

  PhoneLine line_;  // touched only by the thread once it runs
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Queued> queue_;
  std::uint64_t queuedCount_ = 0;
  std::uint64_t handledCount_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};
