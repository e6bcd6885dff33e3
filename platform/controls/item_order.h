#pragma once
// The order of a sorted list: without case, as the platform sorts. Letters
// compare without case (ASCII and Latin-1), punctuation and blanks come
// before digits and digits before letters; other characters follow by value.

#include <string_view>

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareItems(std::u16string_view a, std::u16string_view b);
