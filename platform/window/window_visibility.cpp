#include "platform/window/messages.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

namespace {

struct ShowRequest {
  bool visible;
  bool activate;
  bool minimize;
  bool restore;
};

// What each command does; false for a command we do not know.
bool requestFor(int command, ShowRequest& request) {
  switch (command) {
    case SW_HIDE: request = {false, false, false, false}; return true;
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    case SW_SHOWMAXIMIZED: request = {true, true, false, true}; return true;
    case SW_SHOWNOACTIVATE: request = {true, false, false, true}; return true;
    case SW_SHOWNA: request = {true, false, false, false}; return true;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: request = {true, false, true, false}; return true;
    default: return false;
  }
}

}  // namespace

BOOL ShowWindow(HWND window, int command) {
  Window* record = findWindow(window);
  ShowRequest request{};
  if (!record) return FALSE;
  bool wasVisible = record->style & WS_VISIBLE;
  // The result tells whether the window was visible before, not whether the command worked.
  if (!requestFor(command, request)) return wasVisible ? TRUE : FALSE;
  if (request.visible != wasVisible) {
    // Sent before the style changes, so the procedure still sees the old state.
    SendMessageW(window, WM_SHOWWINDOW, request.visible ? TRUE : FALSE, 0);
    // The procedure may have destroyed the window while handling the message, so the old pointer
    // can't be used.
    if (!(record = findWindow(window))) return wasVisible ? TRUE : FALSE;
    if (request.visible)
      markShown(*record);
    else
      markHidden(*record);
  }
  bool topLevel = !(record->style & WS_CHILD);
  if (request.minimize && topLevel) {
    record->minimized = true;
    sendToBottom(*record);
    activateAnotherThan(window);
  }
  if (request.restore) record->minimized = false;
  if (topLevel && request.activate) activate(window);
  return wasVisible ? TRUE : FALSE;
}

void markShown(Window& window) {
  window.style |= WS_VISIBLE;
  invalidate(window, nullptr, true);
}

void markHidden(Window& window) {
  window.style &= ~WS_VISIBLE;
  if (isWithin(window.handle, windowSystem().program().focus)) SetFocus(nullptr);
  if (!(window.style & WS_CHILD)) activateAnotherThan(window.handle);
}

BOOL IsWindowVisible(HWND window) {
  // A child shows only if its ancestors do, so each one up to the first window without WS_CHILD
  // must be visible.
  for (Window* record = findWindow(window); record; record = findWindow(record->parent)) {
    if (!(record->style & WS_VISIBLE)) return FALSE;
    if (!(record->style & WS_CHILD)) return TRUE;
  }
  return FALSE;
}

BOOL IsIconic(HWND window) {
  Window* record = findWindow(window);
  return record && record->minimized ? TRUE : FALSE;
}
