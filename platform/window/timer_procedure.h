#pragma once
// Called by DispatchMessageW for a timer that was set with a procedure.

#include "platform/base/types.h"

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR timerId, DWORD time);
