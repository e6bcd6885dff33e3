#include "platform/phone/keyboard.h"

#include "platform/base/clock.h"
#include "platform/phone/key_event_log.h"

#include <mutex>
#include <utility>

namespace {

struct KeyRoute {
  std::mutex logMutex;
  bool logging = false;
  std::vector<KeyEventRecord> log;
  std::mutex sinkMutex;  // held while delivering, so that replacing the sink waits for it
  KeySink sink;
};

KeyRoute& route() {
  static KeyRoute instance;
  return instance;
}

}  // namespace

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) {
  {
    std::lock_guard lock(route().logMutex);
    if (route().logging) route().log.push_back({virtualKey, scanCode, flags, extraInfo, timeGetTime()});
  }
  std::lock_guard lock(route().sinkMutex);
  if (route().sink) route().sink(virtualKey, flags);
}

void setKeySink(KeySink sink) {
  std::lock_guard lock(route().sinkMutex);
  route().sink = std::move(sink);
}

std::vector<KeyEventRecord> keyEventLog() {
  std::lock_guard lock(route().logMutex);
  // The copy is made before the lock is released, so callers can walk it while keys are still
  // being injected.
  return route().log;
}

void startKeyEventLog() {
  std::lock_guard lock(route().logMutex);
  route().log.clear();
  route().logging = true;
}

void stopKeyEventLog() {
  std::lock_guard lock(route().logMutex);
  route().logging = false;
  route().log.clear();
  route().log.shrink_to_fit();
}
