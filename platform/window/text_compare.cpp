/*
 * Folds A to Z only, one UTF-16 unit at a time and without a locale, so that comparing and folding
 * agree on which names are equal.
 */
#include "platform/window/text_compare.h"

#include <algorithm>

namespace {

char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return lowerAscii(x) == lowerAscii(y); });
}

std::u16string foldCase(std::u16string_view name) {
  std::u16string folded(name);
  std::ranges::transform(folded, folded.begin(), lowerAscii);
  return folded;
}
