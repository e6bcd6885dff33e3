/*
 * Sets and stops timers in the program thread's timer list, choosing ids for timers without a
 * window.
 */
#include "platform/window/timers.h"

#include "platform/base/clock.h"
#include "platform/window/window_system.h"

#include <algorithm>

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT intervalMs, TIMERPROC procedure) {
  ProgramThreadState& program = windowSystem().program();
  if (window && !findWindow(window)) return 0;
  if (!window && (id == 0 || !program.timers.find(nullptr, id))) id = program.timers.newThreadTimerId();
  program.timers.set(window, id, std::max(intervalMs, USER_TIMER_MINIMUM), procedure, timeGetTime());
  // A window timer with id 0 keeps that id but returns 1, since 0 means failure.
  return window && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) { return windowSystem().program().timers.kill(window, id) ? TRUE : FALSE; }
