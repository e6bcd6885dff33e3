/*
 * Moves the keyboard focus, a single handle in the program state, and takes it away when a window
 * around it is disabled. SetFocus stores the new handle before sending messages, so a handler
 * calling GetFocus sees the new state.
 */
#include "platform/window/messages.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

HWND SetFocus(HWND window) {
  ProgramThreadState& program = windowSystem().program();
  HWND previous = program.focus;
  if (window && !findWindow(window)) return nullptr;
  if (window == previous) return previous;
  program.focus = window;
  if (findWindow(previous)) SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  // The WM_KILLFOCUS handler may have moved the focus elsewhere; this window is then not told that
  // it gained it.
  if (window && program.focus == window) SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return windowSystem().program().focus; }

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* record = findWindow(window);
  if (!record) return FALSE;
  bool wasDisabled = record->style & WS_DISABLED;
  // Acts only on a real change: enabling a disabled window compares true with false and goes on,
  // while enabling an enabled one sends no WM_ENABLE.
  if (wasDisabled != !enable) {
    if (enable) {
      record->style &= ~WS_DISABLED;
    } else {
      record->style |= WS_DISABLED;
      if (isWithin(window, windowSystem().program().focus)) SetFocus(nullptr);
    }
    SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  Window* record = findWindow(window);
  return record && !(record->style & WS_DISABLED) ? TRUE : FALSE;
}
