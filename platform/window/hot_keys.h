#pragma once
// Hot keys: a key a window takes whatever has the focus, as the phone's shell
// takes the soft keys for the menu bar. Pressing the key (with exactly the
// modifiers given held) posts nothing to the focus window: the registering
// window gets WM_HOTKEY (wParam the id, lParam MAKELPARAM(modifiers, key)),
// and the key's release comes to it as WM_KEYUP. For the user-interface thread only.

#include "platform/base/types.h"

#include <optional>

inline constexpr UINT WM_HOTKEY = 0x0312;

inline constexpr UINT MOD_ALT = 0x0001;
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;

// FALSE when another live window holds the key with those modifiers.
BOOL RegisterHotKey(HWND window, int id, UINT modifiers, UINT virtualKey);

struct HotKey {
  HWND window = nullptr;
  int id = 0;
  UINT modifiers = 0;
};
// The live registration for the key with the modifiers now held, if any.
std::optional<HotKey> hotKeyFor(UINT virtualKey);
