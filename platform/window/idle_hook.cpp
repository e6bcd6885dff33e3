#include "platform/window/message_queue.h"

#include <utility>

namespace {

std::function<void(unsigned)>& installedHook() {
  static std::function<void(unsigned)> hook;
  return hook;
}

bool running = false;

}  // namespace

void setIdleHook(std::function<void(unsigned)> hook) { installedHook() = std::move(hook); }

void runIdleHook(unsigned queueGeneration) {
  // A hook that sends messages may reach a loop again; it must not call itself.
  if (running || !installedHook()) return;
  running = true;
  installedHook()(queueGeneration);
  running = false;
}
