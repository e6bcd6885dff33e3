/*
 * Maps a key with an exact set of modifiers to the window that claimed it. Each access goes
 * through registrations(), which first drops entries whose window is gone, so their keys can be
 * claimed again.
 */
#include "platform/window/hot_keys.h"

#include "platform/base/virtual_keys.h"
#include "platform/window/window_system.h"

#include <map>
#include <utility>

namespace {

// By key and modifiers.
std::map<std::pair<UINT, UINT>, HotKey>& registrations() {
  static std::map<std::pair<UINT, UINT>, HotKey> all;
  std::erase_if(all, [](const auto& entry) { return !findWindow(entry.second.window); });
  return all;
}

UINT modifiersHeld() {
  // With Alt and Shift held this gives 0x0001 | 0x0004 = 0x0005.
  const auto& held = windowSystem().program().keysDown;
  return (held.contains(VK_MENU) ? MOD_ALT : 0) | (held.contains(VK_CONTROL) ? MOD_CONTROL : 0) |
         (held.contains(VK_SHIFT) ? MOD_SHIFT : 0);
}

}  // namespace

BOOL RegisterHotKey(HWND window, int id, UINT modifiers, UINT virtualKey) {
  if (!findWindow(window)) return FALSE;
  // try_emplace leaves an existing entry alone, so a second window can't take the key over from a
  // live one.
  auto [entry, added] = registrations().try_emplace({virtualKey, modifiers}, HotKey{window, id, modifiers});
  return added || entry->second.window == window ? TRUE : FALSE;
}

std::optional<HotKey> hotKeyFor(UINT virtualKey) {
  auto found = registrations().find({virtualKey, modifiersHeld()});
  if (found == registrations().end()) return std::nullopt;
  return found->second;
}
