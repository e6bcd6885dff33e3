#pragma once
// Callbacks registered with an id for their removal, called in the order
// added (the loop's idle hooks, the snapshot's contributors and listeners).
// Not synchronised: the owner guards it when more than one thread touches it.

#include <algorithm>
#include <utility>
#include <vector>

template <typename Hook>
class HookList {
public:
  int add(Hook hook) {
    entries_.push_back({++lastId_, std::move(hook)});
    return lastId_;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  // The hooks in the order added: a copy, so a hook called from it may add or remove hooks.
  std::vector<Hook> all() const {
    std::vector<Hook> hooks;
    for (const Entry& entry : entries_) hooks.push_back(entry.hook);
    return hooks;
  }

private:
  struct Entry {
    int id;
    Hook hook;
  };
  std::vector<Entry> entries_;
  int lastId_ = 0;
};
