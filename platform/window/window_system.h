#pragma once
// The state of the window system: one per process, as on the phone.

#include "platform/window/class_registry.h"
#include "platform/window/message_queue.h"
#include "platform/window/metrics.h"
#include "platform/window/timer_list.h"
#include "platform/window/window_table.h"

#include <atomic>
#include <map>

struct WindowSystem {
  WindowTable windows;
  ClassRegistry classes;
  MessageQueue queue;
  TimerList timers;
  HWND focus = nullptr;
  HWND foreground = nullptr;
  HWND capture = nullptr;
  POINT cursor{};                      // where the pointer last was, on the screen
  std::map<UINT, WCHAR> keysDown;      // virtual key -> the character it types
  std::atomic<int> screenWidth{DEFAULT_SCREEN_WIDTH};
  std::atomic<int> screenHeight{DEFAULT_SCREEN_HEIGHT};
};

WindowSystem& windowSystem();
// The live window, or nullptr.
Window* findWindow(HWND handle);
