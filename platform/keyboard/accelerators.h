#pragma once
// Key input the program asks about: accelerator tables turned into WM_COMMAND
// before dispatch, and which keys are down.

#include "platform/base/types.h"
#include "platform/window/messages.h"

// Non-zero when the message was an accelerator: WM_COMMAND (high word 1) was sent to `window`.
int TranslateAcceleratorW(HWND window, HACCEL table, const MSG* message);

// High bit set (the result is negative) while the key is down, as the platform reports it.
short GetKeyState(int virtualKey);
