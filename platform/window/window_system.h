#pragma once
// The state of the window system: one per process, as on the phone. Its
// program-thread part belongs to the thread that runs the program (in checked
// builds each reach for it from another thread aborts); the rest is shared with
// every thread, each part locking itself or atomic.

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

// What only the program's thread touches.
struct ProgramThreadState {
  WindowTable windows;
  ClassRegistry classes;
  TimerList timers;
  HWND focus = nullptr;
  HWND foreground = nullptr;
  HWND capture = nullptr;
  POINT cursor{};                  // where the pointer last was, on the screen
  std::map<UINT, WCHAR> keysDown;  // virtual key -> the character it types
  unsigned queueLookedAt = 0;      // the queue's generation when the thread last looked at it
};

class WindowSystem {
public:
  // The program's thread only (program_thread.h).
  ProgramThreadState& program();
  // Any thread: whether `handle` names one of this process's live windows (the
  // window table locks its handles; its records stay the program's thread's).
  bool isLive(HWND handle) { return program_.windows.isLive(handle); }

  // Shared with every thread.
  MessageQueue queue;
  std::atomic<int> screenWidth{DEFAULT_SCREEN_WIDTH};
  std::atomic<int> screenHeight{DEFAULT_SCREEN_HEIGHT};
  // The top-level windows for lookups from any thread, those the user's other
  // processes can reach (their listeners post to `queue`, so they go first),
  // and the proxies of other processes' windows.
  WindowDirectory directory;
  SharedWindows shared{carryOutRemoteRequest};
  RemoteWindows remote;

private:
  ProgramThreadState program_;
};

WindowSystem& windowSystem();
// The live window, or nullptr. The program's thread only.
Window* findWindow(HWND handle);

// For tests: forgets every window, class, timer and queued message without
// calling any window procedure, and restores the default screen size.
// Handles handed out before stay invalid.
void resetWindowSystem();

// What the phone's system does when a program's process has ended, for a
// program started again in this process: the top-level windows made with
// `instance` (with their children and timers) are forgotten without a word to
// their procedures, whose record is gone, the classes registered with it are
// unregistered, and the thread's timers, its posted messages and the input
// queued meanwhile go. The shell's windows and the screen stay as they are.
// The program's thread, before the new run.
void forgetProgram(HINSTANCE instance);
