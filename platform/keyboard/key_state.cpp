/*
 * Reports a key as down while its code is in keysDown.
 */
#include "platform/keyboard/key_state.h"

#include "platform/window/window_system.h"

short GetKeyState(int virtualKey) {
  bool down = windowSystem().keysDown.count(static_cast<UINT>(virtualKey)) != 0;
  return down ? static_cast<short>(0x8000) : 0;
}
