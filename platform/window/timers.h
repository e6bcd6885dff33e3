#pragma once
// Timers on the platform clock (timeGetTime). WM_TIMER is generated only when
// no posted message waits; after it is taken the timer restarts from that
// moment. For the program's user-interface thread only.

#include "platform/base/types.h"

// Called by DispatchMessageW for a timer that was set with a procedure.
using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR timerId, DWORD time);

// Shorter intervals are raised to this, as on the phone.
inline constexpr UINT USER_TIMER_MINIMUM = 10;

// With a window: sets or replaces the window's timer `id` and returns nonzero.
// Without one: returns a new timer id (or replaces timer `id` if it exists).
// 0 for a window that does not exist.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT intervalMs, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
