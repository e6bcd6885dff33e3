/*
 * Keeps at most one listener per window, and erasing its map entry stops that listener.
 */
#include "platform/instance/shared_windows.h"

#include "platform/instance/runtime_folder.h"

void SharedWindows::share(HWND window, const std::u16string& classKey, const std::u16string& title) {
  // Goes first so that a window shared again under its old names does not find its own path in
  // use. If a later step fails, the window stays unshared.
  unshare(window);
  auto folder = sharedWindowFolder();
  if (!folder) return;
  auto path = sharePath(*folder, classKey, title);
  if (!path || pathInUse(*path)) return;
  if (auto listener = WindowListener::open(*path, window, handler_)) listeners_.emplace(window, std::move(listener));
}

void SharedWindows::unshare(HWND window) { listeners_.erase(window); }

bool SharedWindows::pathInUse(const std::string& path) const {
  for (const auto& entry : listeners_)
    if (entry.second->path() == path) return true;
  return false;
}
