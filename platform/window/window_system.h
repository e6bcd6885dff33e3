#pragma once
// The state of the window system: one per process, as on the phone.

#include "platform/instance/remote_windows.h"
#include "platform/instance/shared_windows.h"
#include "platform/instance/window_directory.h"
#include "platform/window/class_registry.h"
#include "platform/window/message_queue.h"
#include "platform/window/metrics.h"
#include "platform/window/timer_list.h"
#include "platform/window/window_sharing.h"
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
  // The top-level windows for lookups from any thread, those the user's other
  // processes can reach (their listeners post to `queue`, so they go first),
  // and the proxies of other processes' windows.
  WindowDirectory directory;
  SharedWindows shared{carryOutRemoteRequest};
  RemoteWindows remote;
};

WindowSystem& windowSystem();
// The live window, or nullptr.
Window* findWindow(HWND handle);

// For tests: forgets every window, class, timer and queued message without
// calling any window procedure, and restores the default screen size.
// Handles handed out before stay invalid.
void resetWindowSystem();
