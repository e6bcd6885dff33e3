#include "device/qt/screen_fit.h"

#include <algorithm>
#include <cmath>

QPoint ScreenFit::toPhone(QPoint inArea) const {
  QPoint offset = inArea - origin;
  return QPoint(static_cast<int>(std::floor(offset.x() / scale)), static_cast<int>(std::floor(offset.y() / scale)));
}

ScreenFit fitScreen(QSize area, QSize phone) {
  if (phone.isEmpty() || area.isEmpty()) return {};
  double scale = std::min(static_cast<double>(area.width()) / phone.width(),
                          static_cast<double>(area.height()) / phone.height());
  if (scale >= 1) scale = std::floor(scale);
  int width = static_cast<int>(std::lround(phone.width() * scale));
  int height = static_cast<int>(std::lround(phone.height() * scale));
  return ScreenFit{scale, QPoint((area.width() - width) / 2, (area.height() - height) / 2)};
}
