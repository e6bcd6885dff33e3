/*
 * Adds a pointer message's signed 16-bit client offsets to the window's top-left corner, giving
 * screen coordinates.
 */
#include "platform/shell/pointer_position.h"

#include "platform/window/api.h"

POINT screenPointOf(HWND window, LPARAM lParam) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{rect.left + static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(lParam))),
               rect.top + static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(lParam)))};
}
