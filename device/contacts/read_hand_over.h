#pragma once
// How the reads of a contact source's own thread reach the program's thread,
// which must never wait long: a call may ring at any moment. An ask starts a
// fresh read unless one is under way, waits a bounded time on the platform
// clock for it, and takes the latest read that has ended; before the first,
// the read fails. A whole read is taken once, as the directory it fills asks
// no more; one that is not whole stays for the asks while the next read runs,
// so that the contacts that did come keep showing.

#include "platform/contacts/contact_source.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

class ReadHandOver {
public:
  // Queues a read on the source's thread, which calls finished() when it ends.
  using StartRead = std::function<void()>;

  explicit ReadHandOver(StartRead start) : start_(std::move(start)) {}
  ReadHandOver(const ReadHandOver&) = delete;
  ReadHandOver& operator=(const ReadHandOver&) = delete;

  // A read unless one is under way: after the opening, so that the first ask
  // may find its contacts waiting.
  void startRead();
  // Program's thread: starts a read unless one is under way and waits up to
  // `wait` for it; then the latest read that ended, or nothing.
  std::optional<ContactsRead> take(std::chrono::milliseconds wait);
  // Source's thread: the read under way ended with `read`.
  void finished(ContactsRead read);

private:
  StartRead start_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool reading_ = false;
  std::optional<ContactsRead> latest_;
};
