#pragma once
// The scroll bars a control draws inside its own area (WS_VSCROLL at the
// right, WS_HSCROLL at the bottom, SCROLL_BAR_SIZE thick). A tap on one pages:
// the upper (left) half back, the lower (right) half on, sent to the control
// itself as WM_VSCROLL (WM_HSCROLL).

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <optional>

inline constexpr WPARAM SB_LINEUP = 0;
inline constexpr WPARAM SB_LINELEFT = 0;
inline constexpr WPARAM SB_LINEDOWN = 1;
inline constexpr WPARAM SB_LINERIGHT = 1;
inline constexpr WPARAM SB_PAGEUP = 2;
inline constexpr WPARAM SB_PAGELEFT = 2;
inline constexpr WPARAM SB_PAGEDOWN = 3;
inline constexpr WPARAM SB_PAGERIGHT = 3;
inline constexpr WPARAM SB_TOP = 6;
inline constexpr WPARAM SB_LEFT = 6;
inline constexpr WPARAM SB_BOTTOM = 7;
inline constexpr WPARAM SB_RIGHT = 7;

struct ScrollBarTap {
  UINT message;  // WM_VSCROLL or WM_HSCROLL
  WPARAM code;   // SB_PAGEUP/SB_PAGEDOWN (SB_PAGELEFT/SB_PAGERIGHT)
};

// nullopt when the tap at `position` (client coordinates, as a message packs them) is not on a bar.
std::optional<ScrollBarTap> scrollBarTapAt(HWND control, LPARAM position);
// The client area less the scroll bars.
RECT contentArea(HWND control);
// The first line (column) in view after a WM_VSCROLL (WM_HSCROLL) code, within 0..last.
int scrolledPosition(int current, WPARAM code, int page, int last);
// Client x and y as a pointer message packs them.
POINT pointOf(LPARAM position);
