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
  return !window.destroying && !window.minimized && !(window.exStyle & WS_EX_NOACTIVATE) && (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED);
}

}  // namespace

void activate(HWND window) {
  ProgramThreadState& program = windowSystem().program();
  HWND previous = program.foreground;
  if (previous == window) return;
  program.foreground = window;
  if (findWindow(previous)) {
    SendMessageW(previous, WM_ACTIVATE, activationState(WA_INACTIVE, previous), reinterpret_cast<LPARAM>(window));
    if (isWithin(previous, program.focus)) SetFocus(nullptr);
  }
  if (Window* next = findWindow(window)) {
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
  auto withoutFlag = reinterpret_cast<std::uintptr_t>(window) & ~std::uintptr_t{1};
  Window* record = findWindow(reinterpret_cast<HWND>(withoutFlag));
  if (!record) return bringRemoteForward(window);
  Window* top = topLevelOf(*record);
  top->minimized = false;
  activate(top->handle);
  return TRUE;
}

HWND GetForegroundWindow() { return windowSystem().program().foreground; }
