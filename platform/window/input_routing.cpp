/*
 * Turns raw device events into window messages in two stages. The queue functions stamp an event
 * with the time and post it; when the program's thread looks at it, routeInput works out target
 * and message from the capture, focus and hot keys of that moment. takeInput then records the
 * pointer position, held keys and activation. An event that is only peeked at is routed again
 * later, so such changes belong in takeInput and not in routing.
 */
#include "platform/base/clock.h"
#include "platform/window/capture.h"
#include "platform/window/hot_keys.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/styles.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

namespace {

// Repeat count 1; key-up also sets the previous-state and transition bits.
constexpr LPARAM keyDownFlags = 0x00000001;
constexpr LPARAM keyUpFlags = 0xC0000001;

std::optional<MSG> routePointer(const InputEvent& event) {
  HWND target = GetCapture();
  if (!target) target = WindowFromPoint(event.position);
  Window* window = findWindow(target);
  // A capturing window that has been disabled ends up here too: the event is dropped, not passed
  // to the window under the pointer.
  if (!window || (window->style & WS_DISABLED)) return std::nullopt;
  POINT origin = screenOrigin(*window);
  // A tap at (120, 80) on a window whose origin is (100, 50) becomes (20, 30). Under capture the
  // pointer may be left of or above the window, which makes these negative.
  LPARAM position = packPoint(event.position.x - origin.x, event.position.y - origin.y);
  bool down = event.kind == InputEvent::Kind::PointerDown;
  return MSG{target, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? MK_LBUTTON : 0, position, event.time, event.position};
}

std::optional<MSG> routeKey(const InputEvent& event) {
  ProgramThreadState& program = windowSystem().program();
  bool down = event.kind == InputEvent::Kind::KeyDown;
  // Tried before the focus is looked at. A key on its first press is not yet in keysDown, because
  // takeInput runs after routing.
  if (auto hotKey = hotKeyFor(event.virtualKey)) {
    LPARAM keyAndModifiers = MAKELPARAM(static_cast<WORD>(hotKey->modifiers), static_cast<WORD>(event.virtualKey));
    if (down)
      return MSG{hotKey->window,  WM_HOTKEY,  static_cast<WPARAM>(hotKey->id),
                 keyAndModifiers, event.time, program.cursor};
    return MSG{hotKey->window, WM_KEYUP, event.virtualKey, keyUpFlags, event.time, program.cursor};
  }
  HWND target = findWindow(program.focus) ? program.focus : program.foreground;
  // The foreground handle may be null or name a window that is gone; the key then has no taker.
  if (!findWindow(target)) return std::nullopt;
  return MSG{target,           down ? WM_KEYDOWN : WM_KEYUP,
             event.virtualKey, down ? keyDownFlags : keyUpFlags,
             event.time,       program.cursor};
}

}  // namespace

std::optional<MSG> routeInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp: return routePointer(event);
    default: return routeKey(event);
  }
}

void takeInput(const InputEvent& event, const MSG& routed) {
  ProgramThreadState& program = windowSystem().program();
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      // Key messages have no position of their own and carry this one.
      program.cursor = event.position;
      if (Window* window = findWindow(routed.hwnd)) {
        Window* top = topLevelOf(*window);
        // activate sends WM_ACTIVATE at once, so the window hears of it before the WM_LBUTTONDOWN
        // being taken is dispatched.
        if (!(top->exStyle & WS_EX_NOACTIVATE)) activate(top->handle);
      }
      break;
    case InputEvent::Kind::PointerUp: program.cursor = event.position; break;
    // The character is kept while the key is held, for TranslateMessage to look up.
    case InputEvent::Kind::KeyDown: program.keysDown[event.virtualKey] = event.character; break;
    case InputEvent::Kind::KeyUp: program.keysDown.erase(event.virtualKey); break;
  }
}

namespace {

void queue(InputEvent::Kind kind, POINT position, UINT virtualKey, WCHAR character) {
  // The time is read at posting, so the message tells when the input came, not when it was taken.
  windowSystem().queue.postInput(InputEvent{kind, position, virtualKey, character, timeGetTime()});
}

}  // namespace

void queuePointerDown(int screenX, int screenY) { queue(InputEvent::Kind::PointerDown, POINT{screenX, screenY}, 0, 0); }
void queuePointerUp(int screenX, int screenY) { queue(InputEvent::Kind::PointerUp, POINT{screenX, screenY}, 0, 0); }
void queueTap(POINT at) {
  queuePointerDown(at.x, at.y);
  queuePointerUp(at.x, at.y);
}
void queueKeyDown(UINT virtualKey, WCHAR character) {
  queue(InputEvent::Kind::KeyDown, POINT{}, virtualKey, character);
}
void queueKeyUp(UINT virtualKey) { queue(InputEvent::Kind::KeyUp, POINT{}, virtualKey, 0); }
