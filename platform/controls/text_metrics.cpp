/*
 * Derives the fixed character cell from a font's height alone.
 */
#include "platform/controls/text_metrics.h"

#include "platform/gdi/gdi.h"

#include <cstdlib>

int lineHeight(HFONT font) {
  if (!isFont(font)) return DEFAULT_FONT_HEIGHT;
  // The sign of lfHeight is dropped: -13 and 13 both give a cell 13 high and 7 wide.
  int height = std::abs(static_cast<int>(font->description.lfHeight));
  return height > 0 ? height : DEFAULT_FONT_HEIGHT;
}

int characterWidth(HFONT font) { return characterWidthForHeight(lineHeight(font)); }

int characterWidthForHeight(int lineHeight) { return (lineHeight + 1) / 2; }
