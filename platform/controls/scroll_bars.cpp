/*
 * Turns taps and scroll codes into scrolling for controls that draw their own bars. A tap comes
 * back as a message and a paging code, and scrolledPosition later turns such a code into the new
 * first line. Both the bars and the content area are worked out from the window's style at each
 * call, so nothing is stored here.
 */
#include "platform/controls/scroll_bars.h"

#include "platform/controls/text_lines.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

DWORD styleOf(HWND control) { return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)); }

}  // namespace

POINT pointOf(LPARAM position) {
  auto packed = static_cast<WPARAM>(position);
  // The cast through short keeps the sign: a packed 0xFFFF is -1, not 65535, as for a pointer left
  // of the client area.
  return POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

RECT contentArea(HWND control) {
  RECT area;
  GetClientRect(control, &area);
  // A control narrower than its bar gets an empty area, not a negative width.
  if (styleOf(control) & WS_VSCROLL) area.right = std::max(area.left, area.right - SCROLL_BAR_SIZE);
  if (styleOf(control) & WS_HSCROLL) area.bottom = std::max(area.top, area.bottom - SCROLL_BAR_SIZE);
  return area;
}

std::optional<ScrollBarTap> scrollBarTapAt(HWND control, LPARAM position) {
  POINT point = pointOf(position);
  RECT content = contentArea(control);
  // The second test leaves out the corner where two bars meet. In a 100 by 100 client with both
  // bars the content is 84 by 84: (90, 41) pages up, (90, 42) pages down and (90, 90) is on
  // neither bar.
  if ((styleOf(control) & WS_VSCROLL) && point.x >= content.right && point.y < content.bottom)
    return ScrollBarTap{WM_VSCROLL, point.y < content.bottom / 2 ? SB_PAGEUP : SB_PAGEDOWN};
  if ((styleOf(control) & WS_HSCROLL) && point.y >= content.bottom && point.x < content.right)
    return ScrollBarTap{WM_HSCROLL, point.x < content.right / 2 ? SB_PAGELEFT : SB_PAGERIGHT};
  return std::nullopt;
}

int scrolledPosition(int current, WPARAM code, int page, int last) {
  int wanted = current;
  switch (LOWORD(code)) {
    case SB_LINEUP: wanted = current - 1; break;
    case SB_LINEDOWN: wanted = current + 1; break;
    // A page of 0 or less still moves by one line.
    case SB_PAGEUP: wanted = current - std::max(page, 1); break;
    case SB_PAGEDOWN: wanted = current + std::max(page, 1); break;
    case SB_TOP: wanted = 0; break;
    case SB_BOTTOM: wanted = last; break;
    default: break;
  }
  // Codes not handled above are clamped too: position 12 with `last` 9 becomes 9. The inner max
  // keeps the bounds in order, which std::clamp requires, when `last` is negative.
  return std::clamp(wanted, 0, std::max(last, 0));
}
