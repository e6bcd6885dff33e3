/*
 * One WindowSystem, built on first use, holds the state that the window code shares.
 */
#include "platform/window/window_system.h"


WindowSystem& windowSystem() {
  static WindowSystem system;
  return system;
}

Window* findWindow(HWND handle) { return handle ? windowSystem().windows.find(handle) : nullptr; }

void resetWindowSystem() {
  WindowSystem& system = windowSystem();
  // Listeners of shared windows post to the queue, so clearing them after it could leave a stray
  // message.
  system.shared.clear();
  system.remote.clear();
  system.directory.clear();
  system.windows.clear();
  system.classes.clear();
  system.queue.clear();
  system.timers.clear();
  system.focus = nullptr;
  system.foreground = nullptr;
  system.capture = nullptr;
  system.cursor = POINT{};
  system.keysDown.clear();
  setScreenSize(DEFAULT_SCREEN_WIDTH, DEFAULT_SCREEN_HEIGHT);
}
