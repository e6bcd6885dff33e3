#pragma once
// Lines of a list box with the value kept with each, without any window, and
// the order a sorted box keeps them in.

#include "platform/base/types.h"
#include "platform/screen/shared_lines.h"

#include <string>
#include <string_view>
#include <vector>

struct ListItem {
  std::u16string text;
  LPARAM data = 0;
};

using ListItems = std::vector<ListItem>;

// Where a new line goes in sorted `lines`: after the lines that sort before it
// or equal to it.
std::size_t sortedPlaceFor(const SharedLines& lines, std::u16string_view text);

// The order in which `added` joins sorted `lines`: by the sort, and among
// equal lines in the order given. added[order[k]] is the k-th.
std::vector<std::size_t> sortedOrder(const ListItems& added);

// The order of a sorted list: without case, as the platform sorts. Letters
// compare without case (ASCII and Latin-1), punctuation and blanks come
// before digits and digits before letters; other characters follow by value.
// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareItems(std::u16string_view a, std::u16string_view b);
