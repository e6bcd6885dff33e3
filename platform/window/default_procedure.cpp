/*
 * Answers the messages a window procedure passes on: closing, reading and setting the text,
 * painting, and taking the focus on activation. The text lives in the window's record, looked up
 * at the start; other messages, and those for an unknown window, return 0.
 */
#include "platform/window/messages.h"
#include "platform/window/painting.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

#include <algorithm>

namespace {

LRESULT copyText(const std::u16string& text, WPARAM size, LPARAM buffer) {
  auto* target = reinterpret_cast<WCHAR*>(buffer);
  if (!target || size == 0) return 0;
  // One place is kept for the closing zero: with size 5 and a text of 8 characters, 4 are copied
  // and 4 is returned.
  std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), count, target);
  target[count] = 0;
  return static_cast<LRESULT>(count);
}

}  // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* record = findWindow(window);
  if (!record) return 0;
  switch (message) {
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SETTEXT: {
      auto* text = reinterpret_cast<LPCWSTR>(lParam);
      // A null pointer empties the text.
      record->text = text ? text : u"";
      noteTitleChanged(*record);
      return TRUE;
    }
    case WM_GETTEXT: return copyText(record->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    case WM_PAINT: {
      // Validates, so that a window drawing nothing is not asked again and again.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ACTIVATE:
      // activationState puts 1 in the high word for a minimized window, which therefore gets no
      // focus.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(window);
      return 0;
    default: return 0;
  }
}
