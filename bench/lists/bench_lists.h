#pragma once
// Lists of made-up numbers for the benchmarks, in a scratch data folder of their own.

#include "lists/number_list.h"

#include <cstdint>
#include <string>

// The i-th of up to 10^8 distinct nine-digit numbers beginning with `lead`.
std::u16string benchNumber(std::uint32_t i, char16_t lead = u'5');
// A list of the first `size` numbers, built once and kept for the whole run.
NumberList& benchList(std::uint32_t size);
// A list of its own, with nothing in its files yet; the caller owns it.
NumberList* freshBenchList(const std::u16string& name);
