#pragma once
// Text measures without a renderer, so that layout and hit-testing are
// deterministic: every character is one fixed cell. The cell is as high as
// the font (|lfHeight|, DEFAULT_FONT_HEIGHT without a font or with height 0)
// and half as wide, rounded up. A line or list item is one cell high.

#include "platform/base/types.h"

inline constexpr int DEFAULT_FONT_HEIGHT = 16;
// Width of a vertical scroll bar and height of a horizontal one, inside the control.
inline constexpr int SCROLL_BAR_SIZE = 16;

int lineHeight(HFONT font);
int characterWidth(HFONT font);
// The cell width for a line height, for a screen that knows only the height.
int characterWidthForHeight(int lineHeight);
