#include "platform/screen/snapshot_publisher.h"

#include "platform/base/clock.h"
#include "platform/base/hook_list.h"
#include "platform/screen/snapshot_contributors.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window_system.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Publication {
  std::mutex mutex;
  std::condition_variable changed;
  std::shared_ptr<const ScreenSnapshot> current;
  // The queue generation the program's thread last went idle at.
  std::optional<unsigned> idleAt;
  int idleHook = 0;
};

struct Listeners {
  std::mutex mutex;  // held while they are told, so a removed one is never called after
  HookList<SnapshotListener> installed;
};

Listeners& listeners() {
  static Listeners all;
  return all;
}

void tellListeners() {
  Listeners& all = listeners();
  std::lock_guard lock(all.mutex);
  for (const SnapshotListener& listener : all.installed.all()) listener();
}

Publication& publication() {
  static Publication state;
  return state;
}

void publishOnIdle(unsigned queueGeneration) {
  // What a request changed is painted and announced first; a thread message
  // brings the loop round again, and the idle pass after it publishes.
  if (runScreenRequests()) {
    PostMessageW(nullptr, WM_NULL, 0, 0);
    return;
  }
  ScreenSnapshot built = buildSnapshot();
  Publication& state = publication();
  bool published = false;
  {
    std::lock_guard lock(state.mutex);
    built.sequence = state.current ? state.current->sequence : 0;
    if (!state.current || built != *state.current) {
      ++built.sequence;
      state.current = std::make_shared<const ScreenSnapshot>(std::move(built));
      published = true;
    }
    state.idleAt = queueGeneration;
  }
  state.changed.notify_all();
  if (published) tellListeners();
}

// Waits on the platform clock until `done` holds or `limitMs` has passed;
// the lock is held but for the waits.
template <typename Done>
bool waitUntil(std::unique_lock<std::mutex>& lock, DWORD limitMs, Done done) {
  DWORD start = timeGetTime();
  while (!done()) {
    DWORD waited = timeGetTime() - start;
    if (waited >= limitMs) return false;
    currentClock().waitFor(publication().changed, lock, limitMs - waited);
  }
  return true;
}

}  // namespace

void startPublishingSnapshots() { publication().idleHook = addIdleHook(publishOnIdle); }

void stopPublishingSnapshots() {
  removeIdleHook(publication().idleHook);
  dropScreenRequests();
  Publication& state = publication();
  std::lock_guard lock(state.mutex);
  state.idleHook = 0;
  state.current.reset();
  state.idleAt.reset();
}

int addSnapshotListener(SnapshotListener listener) {
  Listeners& all = listeners();
  std::lock_guard lock(all.mutex);
  return all.installed.add(std::move(listener));
}

void removeSnapshotListener(int id) {
  Listeners& all = listeners();
  std::lock_guard lock(all.mutex);
  all.installed.remove(id);
}

std::shared_ptr<const ScreenSnapshot> currentSnapshot() {
  Publication& state = publication();
  std::lock_guard lock(state.mutex);
  return state.current;
}

std::shared_ptr<const ScreenSnapshot> waitForSnapshotAfter(unsigned sequence, DWORD limitMs) {
  Publication& state = publication();
  std::unique_lock lock(state.mutex);
  waitUntil(lock, limitMs, [&] { return state.current && static_cast<int>(state.current->sequence - sequence) > 0; });
  return state.current;
}

bool waitUntilProgramIdle(DWORD limitMs) {
  unsigned queued = windowSystem().queue.generation();
  Publication& state = publication();
  std::unique_lock lock(state.mutex);
  // Generations wrap; the modular difference says which came first.
  return waitUntil(lock, limitMs, [&] { return state.idleAt && static_cast<int>(*state.idleAt - queued) >= 0; });
}
