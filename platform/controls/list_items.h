#pragma once
// The lines of a list box with the value kept with each, without any window.

#include "platform/base/types.h"

#include <string>
#include <string_view>
#include <vector>

struct ListItem {
  std::u16string text;
  LPARAM data = 0;
};

using ListItems = std::vector<ListItem>;

// Where a new line goes in a sorted list: after the lines that sort before it
// or equal to it.
std::size_t sortedPlaceFor(const ListItems& items, std::u16string_view text);

// The order of a sorted list: without case, as the platform sorts. Letters
// compare without case (ASCII and Latin-1), punctuation and blanks come
// before digits and digits before letters; other characters follow by value.
// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareItems(std::u16string_view a, std::u16string_view b);
