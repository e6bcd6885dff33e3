/*
 * Places text in the order of a sorted list box. The binary search for one line and the stable
 * sort of a batch both ask compareItems, so single and batch inserts agree on the order. The
 * search needs lines that are already in that order.
 */
#include "platform/controls/list_items.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::size_t sortedPlaceFor(const SharedLines& lines, std::u16string_view text) {
  std::size_t low = 0, high = lines.size();
  while (low < high) {
    std::size_t middle = low + (high - low) / 2;
    // Equal goes right, past its equals: b in a, b, b, c gives low 3, then high 3, so place 3.
    if (compareItems(text, lines[middle]) < 0)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

std::vector<std::size_t> sortedOrder(const ListItems& added) {
  std::vector<std::size_t> order(added.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compareItems(added[a].text, added[b].text) < 0; });
  return order;
}

namespace {

char16_t withoutCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  // 0xD7, the multiplication sign, sits among the capitals but has no small form.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  return c;
}

// Punctuation and blanks, then digits, then letters and everything else.
int rankOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return 1;
  // Expects a folded character: a capital A would rank as punctuation here.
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
    if (a[i] == b[i]) continue;  // most of a long shared beginning
    auto left = sortKey(a[i]);
    auto right = sortKey(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  // A text that begins the other sorts first: ab before abc.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}
