#pragma once
// One raw event from the device's screen or keys, before it is routed to a window.

#include "platform/base/types.h"
#include "platform/window/point.h"

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::PointerDown;
  POINT position{};  // screen coordinates, for pointer events
  UINT virtualKey = 0;
  WCHAR character = 0;  // what the key types, 0 for none
  DWORD time = 0;
};
