#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One phone number with a display name. Lists leave the name empty; only the
// contact directory's cache fills it.
struct NumberEntry {
  std::u16string number;
  std::u16string name;
};

// An ordered, contiguous, growable array of entries, with just the operations the
// lists and the contact directory rely on.
class NumberEntryArray {
public:
  std::uint32_t count() const { return static_cast<std::uint32_t>(items_.size()); }
  // `index` below count(); callers guarantee it.
  const NumberEntry& operator[](std::int32_t index) const { return items_[static_cast<std::size_t>(index)]; }
  void append(const NumberEntry& entry) { items_.push_back(entry); }
  // Later entries move down one place, order kept. `index` below count().
  void removeAt(std::int32_t index) { items_.erase(items_.begin() + index); }
  void removeAll() { items_.clear(); }

private:
  std::vector<NumberEntry> items_;
};
