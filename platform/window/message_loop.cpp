#include "platform/base/clock.h"
#include "platform/base/phone_keys.h"
#include "platform/window/input.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/program_thread.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

#include <optional>

namespace {

MSG generated(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD now) {
  return MSG{window, message, wParam, lParam, now, POINT{}};
}

// Raw events are routed in order when taken; one that no window takes is
// dropped, and one the filter does not match holds back those behind it.
std::optional<MSG> retrieveInput(const MessageFilter& filter, bool remove) {
  MessageQueue& queue = windowSystem().queue;
  while (auto event = queue.firstInput()) {
    auto routed = routeInput(*event);
    if (!routed) {
      queue.dropFirstInput();
      continue;
    }
    if (!filter.matches(routed->hwnd, routed->message)) return std::nullopt;
    if (remove) {
      queue.dropFirstInput();
      takeInput(*event, *routed);
    }
    return routed;
  }
  return std::nullopt;
}

// Posted messages, then input, then the quit request, then paint, then timers, as on the phone.
std::optional<MSG> retrieve(const MessageFilter& filter, bool remove) {
  WindowSystem& system = windowSystem();
  DWORD now = timeGetTime();
  if (auto posted = system.queue.takePosted(filter, remove)) return posted;
  if (auto input = retrieveInput(filter, remove)) return input;
  if (filter.matchesMessage(WM_QUIT))
    if (auto exitCode = system.queue.takeQuit(remove))
      return generated(nullptr, WM_QUIT, static_cast<WPARAM>(*exitCode), 0, now);
  if (Window* invalid = windowToPaint(filter)) return generated(invalid->handle, WM_PAINT, 0, 0, now);
  if (auto timer = system.program().timers.takeDue(filter, now, remove))
    return generated(timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure), now);
  return std::nullopt;
}

// A filter naming a window that does not exist would never match again.
bool filtersOnAMissingWindow(HWND window) {
  return window && window != reinterpret_cast<HWND>(-1) && !findWindow(window);
}

}  // namespace

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last) {
  ASSERT_PROGRAM_THREAD("GetMessageW");
  MessageQueue& queue = windowSystem().queue;
  MessageFilter filter{window, first, last};
  if (!message || filtersOnAMissingWindow(window)) return -1;
  for (;;) {
    unsigned seen = queue.generation();
    windowSystem().program().queueLookedAt = seen;
    if (auto taken = retrieve(filter, true)) {
      *message = *taken;
      return taken->message == WM_QUIT ? FALSE : TRUE;
    }
    runIdleHooks(seen);
    queue.waitForChange(seen, windowSystem().program().timers.untilNext(filter, timeGetTime()));
  }
}

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT options) {
  ASSERT_PROGRAM_THREAD("PeekMessageW");
  if (!message || filtersOnAMissingWindow(window)) return FALSE;
  unsigned seen = windowSystem().queue.generation();
  windowSystem().program().queueLookedAt = seen;
  auto taken = retrieve(MessageFilter{window, first, last}, options & PM_REMOVE);
  if (!taken) {
    // Only a look for everything that finds nothing sees the program idle.
    if (!window && first == 0 && last == 0) runIdleHooks(seen);
    return FALSE;
  }
  *message = *taken;
  return TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD) {
  ASSERT_PROGRAM_THREAD("MsgWaitForMultipleObjects");
  if (count != 0) return WAIT_FAILED;
  MessageQueue& queue = windowSystem().queue;
  unsigned& lookedAt = windowSystem().program().queueLookedAt;
  const unsigned seen = lookedAt;
  if (milliseconds == INFINITE) {
    queue.waitForChange(seen, std::nullopt);
    lookedAt = queue.generation();
  } else {
    lookedAt = queue.waitForChangeUntil(seen, timeGetTime() + milliseconds);
  }
  return lookedAt == seen ? WAIT_TIMEOUT : WAIT_OBJECT_0;
}

BOOL TranslateMessage(const MSG* message) {
  if (!message || message->message != WM_KEYDOWN) return FALSE;
  const auto& keysDown = windowSystem().program().keysDown;
  auto key = static_cast<UINT>(message->wParam);
  auto held = keysDown.find(key);
  // A key from the device types what the device said; a posted one what the keypad would.
  if (WCHAR character = held != keysDown.end() ? held->second : characterOfKey(key))
    PostMessageW(message->hwnd, WM_CHAR, character, message->lParam);
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* message) {
  ASSERT_PROGRAM_THREAD("DispatchMessageW");
  if (!message) return 0;
  if (message->message == WM_BRING_FORWARD_REQUEST) {
    auto flagged = reinterpret_cast<std::uintptr_t>(message->hwnd) | (message->wParam & 1);
    return SetForegroundWindow(reinterpret_cast<HWND>(flagged));
  }
  if (message->message == WM_TIMER && message->lParam) {
    // Only a procedure of a live timer is called: a posted WM_TIMER can't name any address.
    Timer* timer = windowSystem().program().timers.find(message->hwnd, message->wParam);
    if (timer && reinterpret_cast<LPARAM>(timer->procedure) == message->lParam) {
      TIMERPROC procedure = timer->procedure;
      procedure(message->hwnd, WM_TIMER, message->wParam, message->time);
    }
    return 0;
  }
  return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}
