#include "platform/window/message_queue.h"

#include "platform/base/hook_list.h"

namespace {

HookList<IdleHook>& installedHooks() {
  static HookList<IdleHook> hooks;
  return hooks;
}

bool running = false;

}  // namespace

int addIdleHook(IdleHook hook) { return installedHooks().add(std::move(hook)); }

void removeIdleHook(int id) { installedHooks().remove(id); }

void runIdleHooks(unsigned queueGeneration) {
  // A hook that sends messages may reach a loop again; it must not call itself.
  if (running) return;
  running = true;
  for (const IdleHook& hook : installedHooks().all()) hook(queueGeneration);
  running = false;
}
