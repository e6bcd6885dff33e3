#pragma once
// The lines of a list box with the value kept with each, without any window.

#include "platform/base/types.h"

#include <string>
#include <vector>

struct ListItem {
  std::u16string text;
  LPARAM data = 0;
};

using ListItems = std::vector<ListItem>;

// Where a new line goes in a sorted list: after the lines that sort before it
// or equal to it.
std::size_t sortedPlaceFor(const ListItems& items, std::u16string_view text);
