/*
 * Finds lines by scanning for line feeds and gives the fixed cell size they are laid out with.
 * Nothing is cached: each question scans the text again, so a changed text needs no update here.
 * Offsets and columns count UTF-16 units. placeOf and offsetAt go in opposite directions, and both
 * rest on lineStart and lineLength.
 */
#include "platform/controls/text_lines.h"
#include "platform/gdi/gdi.h"

#include <algorithm>
#include <cstdlib>

namespace {

// In "ab\r\ncd" the first line ends at 2, before the carriage return. The test against `start`
// keeps an empty line from looking at the unit before it, which at offset 0 does not exist.
std::size_t lineEnd(std::u16string_view text, std::size_t start) {
  std::size_t feed = text.find(u'\n', start);
  if (feed == std::u16string_view::npos) return text.size();
  return feed > start && text[feed - 1] == u'\r' ? feed - 1 : feed;
}

}  // namespace

// Empty text is one line, and "a\n" is two, the second empty.
int lineCount(std::u16string_view text) { return static_cast<int>(std::ranges::count(text, u'\n')) + 1; }

std::size_t lineStart(std::u16string_view text, int line) {
  std::size_t start = 0;
  for (int passed = 0; passed < line; ++passed) {
    std::size_t feed = text.find(u'\n', start);
    // A line past the end gives the start of the last line.
    if (feed == std::u16string_view::npos) return start;
    start = feed + 1;
  }
  return start;
}

int lineLength(std::u16string_view text, int line) {
  std::size_t start = lineStart(text, line);
  return static_cast<int>(lineEnd(text, start) - start);
}

int longestLineLength(std::u16string_view text) {
  int longest = 0;
  for (int line = 0; line < lineCount(text); ++line) longest = std::max(longest, lineLength(text, line));
  return longest;
}

TextPlace placeOf(std::u16string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  auto line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), u'\n'));
  std::size_t start = lineStart(text, line);
  int column = std::min(static_cast<int>(offset - start), lineLength(text, line));
  return TextPlace{line, column};
}

std::size_t offsetAt(std::u16string_view text, int line, int column) {
  line = std::clamp(line, 0, lineCount(text) - 1);
  column = std::clamp(column, 0, lineLength(text, line));
  return lineStart(text, line) + static_cast<std::size_t>(column);
}

int lineHeight(HFONT font) {
  if (!isFont(font)) return DEFAULT_FONT_HEIGHT;
  int height = std::abs(static_cast<int>(font->description.lfHeight));
  return height > 0 ? height : DEFAULT_FONT_HEIGHT;
}

int characterWidth(HFONT font) { return characterWidthForHeight(lineHeight(font)); }

// Adding 1 rounds the half up: height 13 gives width 7.
int characterWidthForHeight(int lineHeight) { return (lineHeight + 1) / 2; }
