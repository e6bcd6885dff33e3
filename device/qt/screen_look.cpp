#include "device/qt/screen_look.h"

#include "platform/controls/text_lines.h"

#include <QFontMetricsF>

#include <cmath>
#include <map>

namespace {

// The glyphs take about four fifths of a cell; the rest is the line's leading.
int pixelSizeFor(int height) { return std::max(1, height * 4 / 5); }

QFont::Weight weightOf(const std::optional<FontSnapshot>& font) {
  return font && font->weight >= 600 ? QFont::Bold : QFont::Normal;
}

}  // namespace

QColor colourOf(COLORREF colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

int cellHeight(const std::optional<FontSnapshot>& font) {
  return font && font->height > 0 ? font->height : DEFAULT_FONT_HEIGHT;
}

int cellWidth(const std::optional<FontSnapshot>& font) { return characterWidthForHeight(cellHeight(font)); }

QFont labelFont(const std::optional<FontSnapshot>& font) {
  // Condensed, as the phone's own face is narrow: labels fit the fields laid out for it.
  QFont chosen(QStringLiteral("DejaVu Sans"));
  chosen.setStretch(QFont::Condensed);
  chosen.setPixelSize(pixelSizeFor(cellHeight(font)));
  chosen.setWeight(weightOf(font));
  return chosen;
}

QFont cellFont(const std::optional<FontSnapshot>& font) {
  // Spacing measured once per height and weight: fonts are built on every paint.
  static std::map<std::pair<int, int>, QFont> made;
  int height = cellHeight(font);
  auto key = std::make_pair(height, static_cast<int>(weightOf(font)));
  auto found = made.find(key);
  if (found != made.end()) return found->second;
  QFont chosen(QStringLiteral("DejaVu Sans Mono"));
  chosen.setStyleHint(QFont::Monospace);
  chosen.setPixelSize(pixelSizeFor(height));
  chosen.setWeight(weightOf(font));
  qreal advance = QFontMetricsF(chosen).horizontalAdvance(QLatin1Char('M'));
  chosen.setLetterSpacing(QFont::AbsoluteSpacing, cellWidth(font) - advance);
  return made.emplace(key, chosen).first->second;
}

void drawFrame(QPainter& painter, const QRect& area, const QPen& pen) {
  painter.save();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

void choosePictureScaling(QPainter& painter) {
  QTransform toDevice = painter.deviceTransform();
  bool whole = toDevice.m11() == std::floor(toDevice.m11()) && toDevice.m22() == std::floor(toDevice.m22());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
}
