#pragma once
// The matching rule in its plainest form, entry by entry: what find must agree with.

#include "lists/number_list.h"

#include <cstdint>
#include <string_view>

bool numberMatches(std::u16string_view incoming, std::u16string_view stored);
// The first entry of `list` that `incoming` matches, or -1, by looking at each in turn.
std::int32_t scanForNumber(const NumberList& list, std::u16string_view incoming);
