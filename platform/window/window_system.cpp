#include "platform/window/window_system.h"

#include "platform/window/program_thread.h"

ProgramThreadState& WindowSystem::program() {
  ASSERT_PROGRAM_THREAD("WindowSystem::program");
  return program_;
}

WindowSystem& windowSystem() {
  static WindowSystem system;
  return system;
}

Window* findWindow(HWND handle) { return handle ? windowSystem().program().windows.find(handle) : nullptr; }

void resetWindowSystem() {
  WindowSystem& system = windowSystem();
  system.shared.clear();
  system.remote.clear();
  system.directory.clear();
  system.queue.clear();
  ProgramThreadState& program = system.program();
  program.windows.clear();
  program.classes.clear();
  program.timers.clear();
  program.focus = nullptr;
  program.foreground = nullptr;
  program.capture = nullptr;
  program.cursor = POINT{};
  program.keysDown.clear();
  setScreenSize(DEFAULT_SCREEN_WIDTH, DEFAULT_SCREEN_HEIGHT);
}
