#include "platform/controls/text_metrics.h"

#include "platform/gdi/gdi.h"

#include <cstdlib>

int lineHeight(HFONT font) {
  if (!isFont(font)) return DEFAULT_FONT_HEIGHT;
  int height = std::abs(static_cast<int>(font->description.lfHeight));
  return height > 0 ? height : DEFAULT_FONT_HEIGHT;
}

int characterWidth(HFONT font) { return (lineHeight(font) + 1) / 2; }
