#include "platform/window/message_queue.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct InstalledHook {
  int id;
  IdleHook hook;
};

std::vector<InstalledHook>& installedHooks() {
  static std::vector<InstalledHook> hooks;
  return hooks;
}

int lastId = 0;
bool running = false;

}  // namespace

int addIdleHook(IdleHook hook) {
  installedHooks().push_back({++lastId, std::move(hook)});
  return lastId;
}

void removeIdleHook(int id) {
  std::erase_if(installedHooks(), [id](const InstalledHook& installed) { return installed.id == id; });
}

void runIdleHooks(unsigned queueGeneration) {
  // A hook that sends messages may reach a loop again; it must not call itself.
  if (running) return;
  running = true;
  // A hook may add or remove hooks: those in place when the pass began run, unless removed meanwhile.
  std::vector<int> ids;
  for (const InstalledHook& installed : installedHooks()) ids.push_back(installed.id);
  for (int id : ids) {
    auto& hooks = installedHooks();
    auto found = std::find_if(hooks.begin(), hooks.end(), [id](const InstalledHook& installed) { return installed.id == id; });
    if (found == hooks.end()) continue;
    IdleHook hook = found->hook;  // the hook may remove itself while it runs
    hook(queueGeneration);
  }
  running = false;
}
