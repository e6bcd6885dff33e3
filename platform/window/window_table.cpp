/*
 * A map owns the records by handle, while a separate list keeps the z-order of top-level windows.
 * The mutex guards the map and the handle counter, not the z-order list.
 */
#include "platform/window/window_table.h"

#include <algorithm>

namespace {

// Handles step by 4 so that the lowest bit stays free for SetForegroundWindow's flag.
constexpr std::uintptr_t handleStep = 4;

}  // namespace

Window& WindowTable::add() {
  auto window = std::make_unique<Window>();
  std::lock_guard lock(mutex_);
  window->handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += handleStep;
  // The record lives on the heap, so this reference stays good when its pointer moves into the
  // map.
  Window& added = *window;
  windows_.emplace(added.handle, std::move(window));
  return added;
}

Window* WindowTable::find(HWND handle) {
  std::lock_guard lock(mutex_);
  auto found = windows_.find(handle);
  return found == windows_.end() ? nullptr : found->second.get();
}

bool WindowTable::isLive(HWND handle) { return find(handle) != nullptr; }

void WindowTable::remove(HWND handle) {
  std::erase(topLevel_, handle);
  std::lock_guard lock(mutex_);
  windows_.erase(handle);
}

void WindowTable::clear() {
  topLevel_.clear();
  std::lock_guard lock(mutex_);
  windows_.clear();
}

// Returns a copy, so a caller can walk it while windows come and go.
std::vector<HWND> WindowTable::all() {
  std::lock_guard lock(mutex_);
  std::vector<HWND> handles;
  for (const auto& entry : windows_) handles.push_back(entry.first);
  return handles;
}
