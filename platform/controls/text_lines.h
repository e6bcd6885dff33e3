#pragma once
// A text as lines: a line ends at a line feed, and a carriage return just
// before the line feed belongs to the break, not to the line.

#include "platform/base/types.h"

#include <cstddef>
#include <string_view>

struct TextPlace {
  int line = 0;
  int column = 0;
};

int lineCount(std::u16string_view text);
std::size_t lineStart(std::u16string_view text, int line);
int lineLength(std::u16string_view text, int line);
int longestLineLength(std::u16string_view text);
TextPlace placeOf(std::u16string_view text, std::size_t offset);
// The offset at a line and column, each clamped to the text.
std::size_t offsetAt(std::u16string_view text, int line, int column);

// Text measures without a renderer, so that layout and hit-testing are
// deterministic: every character is one fixed cell. The cell is as high as
// the font (|lfHeight|, DEFAULT_FONT_HEIGHT without a font or with height 0)
// and half as wide, rounded up. A line or list item is one cell high.
inline constexpr int DEFAULT_FONT_HEIGHT = 16;
// Width of a vertical scroll bar and height of a horizontal one, inside the control.
inline constexpr int SCROLL_BAR_SIZE = 16;

int lineHeight(HFONT font);
int characterWidth(HFONT font);
// The cell width for a line height, for a screen that knows only the height.
int characterWidthForHeight(int lineHeight);
