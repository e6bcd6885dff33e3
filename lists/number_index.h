#pragma once
// Where each distinct number first stands in a list, so that finding a number costs
// the same for ten entries as for a million. An open-addressed table of positions:
// the texts themselves stay in the list's entries, which keeps it small.

#include "lists/number_entry_array.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct NumberIndex {
  struct Slot {
    std::uint32_t hash;
    std::int32_t position;  // -1: free
  };
  std::vector<Slot> slots;  // a power of two long, at most half used
  std::size_t used = 0;
};

// The first position of an entry whose number is `number`, or -1.
std::int32_t indexFirstPosition(const NumberIndex& index, const NumberEntryArray& entries, std::u16string_view number);
// Call after appending an entry to `entries`.
void indexAppended(NumberIndex& index, const NumberEntryArray& entries);
// Call before removing the entry at `position` from `entries`.
void indexErasing(NumberIndex& index, const NumberEntryArray& entries, std::int32_t position);
void indexClear(NumberIndex& index);
