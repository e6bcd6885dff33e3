#pragma once
// A text as lines: a line ends at a line feed, and a carriage return just
// before the line feed belongs to the break, not to the line.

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
