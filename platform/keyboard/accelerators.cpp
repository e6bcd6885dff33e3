#include "platform/keyboard/accelerators.h"
#include "platform/base/virtual_keys.h"
#include "platform/resources/accelerator_table.h"
#include "platform/window/messages.h"
#include "platform/window/window_system.h"

namespace {

bool isDown(UINT virtualKey) { return GetKeyState(static_cast<int>(virtualKey)) < 0; }

// A virtual-key entry matches a key press with exactly its modifiers; a
// character entry matches the typed character.
bool matches(const AcceleratorEntry& entry, const MSG& message) {
  if (entry.flags & FVIRTKEY) {
    return message.message == WM_KEYDOWN && message.wParam == entry.key &&
           isDown(VK_CONTROL) == ((entry.flags & FCONTROL) != 0) && isDown(VK_SHIFT) == ((entry.flags & FSHIFT) != 0) &&
           isDown(VK_MENU) == ((entry.flags & FALT) != 0);
  }
  return message.message == WM_CHAR && message.wParam == entry.key;
}

}  // namespace

int TranslateAcceleratorW(HWND window, HACCEL table, const MSG* message) {
  if (!window || !table || !message) return 0;
  for (const AcceleratorEntry& entry : table->table.entries) {
    if (matches(entry, *message)) {
      // SendMessageW returns after the window has handled the command, so its effects are in place
      // before the caller sees 1.
      SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.command, 1), 0);
      return 1;
    }
  }
  return 0;
}

short GetKeyState(int virtualKey) {
  bool down = windowSystem().program().keysDown.count(static_cast<UINT>(virtualKey)) != 0;
  return down ? static_cast<short>(0x8000) : 0;
}
