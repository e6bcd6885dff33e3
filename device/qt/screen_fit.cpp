#include "device/qt/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double STEPS = 8;  // eighths

int scaled(int phonePixels, double scale) { return static_cast<int>(std::lround(phonePixels * scale)); }

}  // namespace

QRect rectOf(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

QPoint ScreenFit::toPhone(QPoint inWidget) const {
  QPoint offset = inWidget - origin;
  return QPoint(static_cast<int>(std::floor(offset.x() / scale)), static_cast<int>(std::floor(offset.y() / scale)));
}

QRect ScreenFit::toWidget(const QRect& onPhone) const {
  int left = scaled(onPhone.left(), scale), top = scaled(onPhone.top(), scale);
  int right = scaled(onPhone.left() + onPhone.width(), scale), bottom = scaled(onPhone.top() + onPhone.height(), scale);
  return QRect(origin.x() + left, origin.y() + top, right - left, bottom - top);
}

ScreenFit fitScreen(QSize area, QSize phone) {
  if (phone.isEmpty() || area.isEmpty()) return {};
  double fits =
      std::min(static_cast<double>(area.width()) / phone.width(), static_cast<double>(area.height()) / phone.height());
  double scale = std::floor(fits * STEPS) / STEPS;
  if (scale <= 0) scale = fits;  // smaller than an eighth: as it comes
  return ScreenFit{scale, QPoint((area.width() - scaled(phone.width(), scale)) / 2,
                                 (area.height() - scaled(phone.height(), scale)) / 2)};
}

double startingScale(QSize freeArea, QSize around, QSize phone) {
  QSize room = freeArea - around - QSize(0, TITLE_BAR_ALLOWANCE);
  return fitScreen(room.expandedTo(QSize(1, 1)), phone).scale;
}
