/*
 * Turns dialog units into pixels: forFont scales the standard base units by point size, and
 * horizontal and vertical then apply them.
 */
#include "platform/dialogs/dialog_base_units.h"

#include <algorithm>

namespace {

constexpr int standardPointSize = 8;

// a * b / c rounded to the nearest, halves away from zero; c > 0.
LONG scaleRounded(LONG a, LONG b, LONG c) {
  long long product = static_cast<long long>(a) * b;
  long long half = c / 2;
  // Division truncates toward zero, so half the divisor is added away from zero first: -3 units
  // across at base 6 are -18 / 4, and (-18 - 2) / 4 gives -5.
  return static_cast<LONG>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

LONG DialogBaseUnits::horizontal(LONG dialogUnits) const { return scaleRounded(dialogUnits, x, 4); }

LONG DialogBaseUnits::vertical(LONG dialogUnits) const { return scaleRounded(dialogUnits, y, 8); }

DialogBaseUnits DialogBaseUnits::forFont(const std::optional<DialogFont>& font) {
  DialogBaseUnits standard;
  if (!font || font->pointSize == 0) return standard;
  // For 10 points, 60 / 8 rounds to 8 across and 130 / 8 to 16 down.
  return DialogBaseUnits{std::max<LONG>(1, scaleRounded(font->pointSize, standard.x, standardPointSize)),
                         std::max<LONG>(1, scaleRounded(font->pointSize, standard.y, standardPointSize))};
}
