/*
 * Finds the place of a new line in a sorted list by comparing texts one character at a time, each
 * as a rank and a case-folded value.
 */
#include "platform/controls/list_items.h"

#include <algorithm>
#include <utility>

// A binary search, so `items` must already be in compareItems order. Adding "b" to a, B, c gives
// place 2, after its equal.
std::size_t sortedPlaceFor(const ListItems& items, std::u16string_view text) {
  auto place = std::upper_bound(items.begin(), items.end(), text, [](std::u16string_view wanted, const ListItem& item) {
    return compareItems(wanted, item.text) < 0;
  });
  return static_cast<std::size_t>(place - items.begin());
}

namespace {

char16_t withoutCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  // 0xD7 is the multiplication sign, which has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  return c;
}

// Punctuation and blanks, then digits, then letters and everything else.
int rankOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return 1;
  // Expects a folded character; a capital would rank with the punctuation.
  if (c < 0x80 && !(c >= u'a' && c <= u'z')) return 0;
  return 2;
}

std::pair<int, char16_t> sortKey(char16_t c) {
  char16_t folded = withoutCase(c);
  return {rankOf(folded), folded};
}

}  // namespace

int compareItems(std::u16string_view a, std::u16string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    auto left = sortKey(a[i]);
    auto right = sortKey(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  // When one text begins the other, the shorter sorts first.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}
