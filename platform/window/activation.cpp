/*
 * Moves program.foreground, the handle of the active top-level window, from one window to the
 * next. activate does the switch; SetForegroundWindow and activateAnotherThan choose a window and
 * hand it over. The new handle is stored before a message goes out, so a window procedure calling
 * GetForegroundWindow during WM_ACTIVATE already sees the change. Each activation is also noted in
 * lastActivePopup along the owner chain, which is how a disabled owner leads back to its dialog.
 */
#include "platform/window/window_tree.h"

#include "platform/window/messages.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

namespace {

WPARAM activationState(WORD state, HWND window) {
  Window* record = findWindow(window);
  return MAKEWPARAM(state, record && record->minimized ? 1 : 0);
}

bool canBeActive(const Window& window) {
  return !window.destroying && !window.minimized && !(window.exStyle & WS_EX_NOACTIVATE) &&
         (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED);
}

// A window that a modal dialog disables comes forward as that dialog: the
// popup it owns that was active last, as long as that one can be.
HWND activationTarget(HWND window) {
  Window* record = findWindow(window);
  if (!record || !(record->style & WS_DISABLED)) return window;
  Window* popup = findWindow(record->lastActivePopup);
  // noteLastActive also writes a window into its own record, so a popup equal to the window itself
  // means there is no dialog to prefer.
  return popup && popup != record && canBeActive(*popup) ? popup->handle : window;
}

void noteLastActive(const Window& window) {
  for (Window* record = findWindow(window.handle); record; record = findWindow(record->owner))
    record->lastActivePopup = window.handle;
}

}  // namespace

void activate(HWND window) {
  ProgramThreadState& program = windowSystem().program();
  window = activationTarget(window);
  HWND previous = program.foreground;
  if (previous == window) return;
  program.foreground = window;
  if (findWindow(previous)) {
    SendMessageW(previous, WM_ACTIVATE, activationState(WA_INACTIVE, previous), reinterpret_cast<LPARAM>(window));
    if (isWithin(previous, program.focus)) SetFocus(nullptr);
  }
  // Looked up only now, because the handlers of the messages sent above may have destroyed the
  // window.
  if (Window* next = findWindow(window)) {
    noteLastActive(*next);
    bringToTop(*next);
    SendMessageW(window, WM_ACTIVATE, activationState(WA_ACTIVE, window), reinterpret_cast<LPARAM>(previous));
  }
}

void activateAnotherThan(HWND leaving) {
  ProgramThreadState& program = windowSystem().program();
  if (program.foreground != leaving) return;
  for (HWND candidate : program.windows.topLevel()) {
    Window* window = findWindow(candidate);
    if (candidate != leaving && window && canBeActive(*window)) return activate(candidate);
  }
  activate(nullptr);
}

BOOL SetForegroundWindow(HWND window) {
  // The lowest bit of the handle is a flag, so 0x41 names window 0x40. The remote path gets the
  // value with the flag still in it.
  auto withoutFlag = reinterpret_cast<std::uintptr_t>(window) & ~std::uintptr_t{1};
  Window* record = findWindow(reinterpret_cast<HWND>(withoutFlag));
  if (!record) return bringRemoteForward(window);
  Window* top = topLevelOf(*record);
  // Cleared before activate, so that a WM_ACTIVATE sent to this window carries 0 in its high word.
  top->minimized = false;
  activate(top->handle);
  return TRUE;
}

HWND GetForegroundWindow() { return windowSystem().program().foreground; }
