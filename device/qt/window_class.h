#pragma once
// A snapshot's window by its class, named as the window system names classes:
// without regard to ASCII case.

#include "platform/screen/window_snapshot.h"
#include "platform/window/class_registry.h"

#include <string_view>

inline bool isClass(const WindowSnapshot& window, std::u16string_view name) {
  return equalIgnoringCase(window.className, name);
}
