#pragma once
// One timer: a window's (hwnd, id) or a thread timer (null hwnd).

#include "platform/base/types.h"
#include "platform/window/timer_procedure.h"

struct Timer {
  HWND window = nullptr;
  UINT_PTR id = 0;
  DWORD intervalMs = 0;
  DWORD due = 0;  // platform clock reading; compared across the 32-bit wrap
  TIMERPROC procedure = nullptr;
};
