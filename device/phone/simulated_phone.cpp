/*
 * Queues requests and keys from other threads, each with the time it was given, and runs them in
 * order on one thread that alone works the line. The mutex guards the queue, the counters and the
 * stopping flag, and one condition variable serves both the worker waiting for work and settle()
 * waiting for progress.
 */
#include "device/phone/simulated_phone.h"

#include "platform/base/clock.h"
#include "platform/base/thread_name.h"
#include "platform/phone/keyboard.h"

#include <utility>

SimulatedPhone::SimulatedPhone(PhoneEventSink events) : line_(std::move(events)), thread_([this] { run(); }) {
  // Set in the body, when the queue that takeKey() fills is ready.
  setKeySink([this](BYTE virtualKey, DWORD flags) { takeKey(virtualKey, flags); });
}

SimulatedPhone::~SimulatedPhone() { SimulatedPhone::stop(); }

void SimulatedPhone::ringIn(std::u16string number) {
  enqueue([number = std::move(number)](PhoneLine& line, DWORD time) { line.ringIn(time, number); });
}

void SimulatedPhone::answerByHand() {
  enqueue([](PhoneLine& line, DWORD time) { line.answerByHand(time); });
}

void SimulatedPhone::giveUp() {
  enqueue([](PhoneLine& line, DWORD time) { line.giveUp(time); });
}

void SimulatedPhone::endCall() {
  enqueue([](PhoneLine& line, DWORD time) { line.endCall(time); });
}

void SimulatedPhone::takeKey(BYTE virtualKey, DWORD flags) {
  enqueue([virtualKey, flags](PhoneLine& line, DWORD time) { line.key(time, virtualKey, flags); });
}

void SimulatedPhone::settle() {
  std::unique_lock lock(mutex_);
  // With three tasks queued so far and two handled, this waits for the third; tasks queued later
  // are not waited for.
  const std::uint64_t target = queuedCount_;
  changed_.wait(lock, [&] { return handledCount_ >= target; });
}

void SimulatedPhone::stop() {
  // A second stop, such as the destructor's after an explicit one, finds the thread joined and
  // does nothing.
  if (!thread_.joinable()) return;
  setKeySink({});
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

// Stamped when given, not when handled, so the events' times don't depend on the thread's pace.
void SimulatedPhone::enqueue(Task task) {
  const DWORD time = timeGetTime();
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back({std::move(task), time});
    ++queuedCount_;
  }
  changed_.notify_all();
}

void SimulatedPhone::run() {
  nameThisThread("phone");
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Reached with an empty queue only when stopping, so tasks already queued are still run.
    if (queue_.empty()) return;
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    // Released while the task runs, since its events and state changes may lead back to enqueue().
    lock.unlock();
    next.task(line_, next.time);
    lock.lock();
    // Counted after the task has run, not when it is taken, so settle() covers the task being run.
    ++handledCount_;
    changed_.notify_all();
  }
}
