/*
 * Maps each distinct number to its first position with a linear-probed hash table that stores
 * hashes and positions and reads the text back from the entries. Every call that takes an array
 * therefore needs the one the index describes, in step with it. Lookup, insertion and erasure
 * share one probe, which ends at a match or a free slot, so a free slot must always exist; growing
 * at half full keeps that true.
 */
#include "lists/number_index.h"

#include <functional>

namespace {

constexpr std::size_t smallestTable = 16;

std::uint32_t hashOf(std::u16string_view number) {
  std::size_t hash = std::hash<std::u16string_view>{}(number);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// The slot holding `number`, or the free slot where it would go.
std::size_t findSlot(const NumberIndex& index, const NumberEntryArray& entries, std::u16string_view number,
                     std::uint32_t hash) {
  // The length is a power of two, so the mask does the work of a modulo: with 16 slots, hash 35
  // starts at slot 3.
  std::size_t mask = index.slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const NumberIndex::Slot& slot = index.slots[at];
    if (slot.position < 0) return at;
    // Comparing hashes first spares most reads of the entry's text.
    if (slot.hash == hash && entries[slot.position].number == number) return at;
  }
}

// Needs no text comparison, because the numbers already in a table are distinct.
void placeAnew(std::vector<NumberIndex::Slot>& slots, NumberIndex::Slot slot) {
  std::size_t mask = slots.size() - 1;
  std::size_t at = slot.hash & mask;
  while (slots[at].position >= 0) at = (at + 1) & mask;
  slots[at] = slot;
}

void grow(NumberIndex& index) {
  std::vector<NumberIndex::Slot> larger(index.slots.empty() ? smallestTable : index.slots.size() * 2,
                                        NumberIndex::Slot{0, -1});
  for (const NumberIndex::Slot& slot : index.slots) {
    if (slot.position >= 0) placeAnew(larger, slot);
  }
  index.slots.swap(larger);
}

// Frees slot `hole` and moves later slots of the same run back, so that no lookup
// stops early at the gap.
void freeSlot(NumberIndex& index, std::size_t hole) {
  std::size_t mask = index.slots.size() - 1;
  for (std::size_t next = (hole + 1) & mask; index.slots[next].position >= 0; next = (next + 1) & mask) {
    std::size_t home = index.slots[next].hash & mask;
    // An entry may move back only if its home is not past the hole. With the hole at 5 and an
    // entry at 7, home 4 gives 3 >= 2 and it moves; home 6 gives 1 < 2 and it stays, since a
    // lookup starting at 6 would never see slot 5.
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      index.slots[hole] = index.slots[next];
      hole = next;
    }
  }
  index.slots[hole].position = -1;
  --index.used;
}

}  // namespace

std::int32_t indexFirstPosition(const NumberIndex& index, const NumberEntryArray& entries, std::u16string_view number) {
  // A new or cleared index has no slots, and the probe must not run on an empty table.
  if (index.used == 0) return -1;
  return index.slots[findSlot(index, entries, number, hashOf(number))].position;
}

void indexAppended(NumberIndex& index, const NumberEntryArray& entries) {
  // Grows before probing: 16 slots take 8 numbers, and with 8 in use (8 + 1) * 2 = 18 doubles the
  // table.
  if ((index.used + 1) * 2 > index.slots.size()) grow(index);
  std::int32_t position = static_cast<std::int32_t>(entries.count()) - 1;
  std::u16string_view number = entries[position].number;
  std::uint32_t hash = hashOf(number);
  NumberIndex::Slot& slot = index.slots[findSlot(index, entries, number, hash)];
  if (slot.position >= 0) return;  // an earlier copy stays the first
  slot = {hash, position};
  ++index.used;
}

void indexErasing(NumberIndex& index, const NumberEntryArray& entries, std::int32_t position) {
  const std::u16string& number = entries[position].number;
  std::size_t at = findSlot(index, entries, number, hashOf(number));
  if (index.slots[at].position == position) {
    std::int32_t nextCopy = -1;
    for (std::int32_t later = position + 1; later < static_cast<std::int32_t>(entries.count()); ++later) {
      if (entries[later].number == number) {
        nextCopy = later;
        break;
      }
    }
    if (nextCopy >= 0)
      index.slots[at].position = nextCopy;
    else
      freeSlot(index, at);
  }
  // This follows the entries that are about to move down, the next copy included: erasing 2 with a
  // copy at 5 sets the slot to 5 above and to 4 here.
  for (NumberIndex::Slot& slot : index.slots) {
    if (slot.position > position) --slot.position;
  }
}

void indexClear(NumberIndex& index) {
  index.slots.clear();
  index.used = 0;
}
