#pragma once
// Turns key input that matches an accelerator table into WM_COMMAND before dispatch.

#include "platform/base/types.h"
#include "platform/window/msg.h"

// Non-zero when the message was an accelerator: WM_COMMAND (high word 1) was sent to `window`.
int TranslateAcceleratorW(HWND window, HACCEL table, const MSG* message);
