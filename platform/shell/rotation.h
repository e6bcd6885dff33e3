#pragma once
// Turning the device's screen between portrait (480 x 640) and landscape
// (640 x 480).
//
// In this order, as the phone does:
// 1. the screen takes its new size (setScreenSize) and an open popup menu closes;
// 2. the top bar and the menu bars take the new width, the bars the new bottom;
// 3. full-screen windows are fitted to the new work area, each getting WM_SIZE
//    (and WM_MOVE) from the change: first the top-level windows that spanned
//    the old screen's width (a default-sized window, a dialog laid over it),
//    topmost first, then the dialogs SHInitDialog sized, in the order they were sized;
// 4. WM_SETTINGCHANGE (wParam SETTINGCHANGE_RESET, lParam 0) is sent to every
//    top-level window but the shell's own, topmost first.

#include "platform/base/types.h"

inline constexpr WPARAM SETTINGCHANGE_RESET = 0x3002;

// On the user-interface thread.
void rotateScreen();
// Safe from any thread: the rotation happens on the user-interface thread when
// it takes the request from its queue. FALSE while the shell has not started.
BOOL requestScreenRotation();
