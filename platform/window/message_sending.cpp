/*
 * Delivers messages to window procedures, by direct call or through the thread's queue. A sent
 * message runs the procedure before returning and gives back its result, or 0 if the window or its
 * procedure is missing. A posted one is stamped with the clock time and waits.
 */
#include "platform/base/clock.h"
#include "platform/window/messages.h"
#include "platform/window/program_thread.h"
#include "platform/window/window_system.h"

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ASSERT_PROGRAM_THREAD("SendMessageW");
  Window* record = findWindow(window);
  if (!record || !record->procedure) return 0;
  return record->procedure(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowSystem& system = windowSystem();
  // A null window skips this branch and goes to the local queue.
  if (window && !system.isLive(window)) return postToRemote(window, message, wParam, lParam);
  system.queue.post(MSG{window, message, wParam, lParam, timeGetTime(), POINT{}});
  return TRUE;
}

void PostQuitMessage(int exitCode) { windowSystem().queue.postQuit(exitCode); }

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}
