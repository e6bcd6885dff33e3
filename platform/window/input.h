#pragma once
// Raw input from the device (its screen and keys), safe from any thread. Each
// event waits in the program's queue behind the messages posted before it and
// becomes a window message when the program's thread takes it: a pointer
// event goes to the window capturing the pointer, else to the deepest visible
// enabled window under it (WM_LBUTTONDOWN/UP, client coordinates); a key goes
// to the focus window, else to the active one (WM_KEYDOWN/UP). A tap on an
// inactive window activates it; a tap on a disabled window or on no window is dropped.

#include "platform/base/types.h"
#include "platform/window/geometry.h"
#include "platform/window/messages.h"

#include <optional>

void queuePointerDown(int screenX, int screenY);
void queuePointerUp(int screenX, int screenY);
// A pointer down and up at `at`.
void queueTap(POINT at);
// `character` is what TranslateMessage makes of the key-down, 0 for nothing.
void queueKeyDown(UINT virtualKey, WCHAR character);
void queueKeyUp(UINT virtualKey);

// One raw event from the device's screen or keys, before it is routed to a window.
struct InputEvent {
  enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::PointerDown;
  POINT position{};  // screen coordinates, for pointer events
  UINT virtualKey = 0;
  WCHAR character = 0;  // what the key types, 0 for none
  DWORD time = 0;
};

// Turning raw input into window messages, internal to the window system.
// The message the event becomes now, or nullopt when no window takes it.
std::optional<MSG> routeInput(const InputEvent& event);
// What taking the event changes: the pointer position, the keys held, activation.
void takeInput(const InputEvent& event, const MSG& routed);
