/*
 * Compares an incoming number with stored ones as plain text, walking the list from its start so
 * the lowest matching position wins.
 */
#include "lists/number_list.h"

bool numberMatches(std::u16string_view incoming, std::u16string_view stored) {
  auto prefixed = [&](std::u16string_view prefix) {
    // Without the size test "3232" would match a stored "232", its prefix and ending overlapping.
    return incoming.size() == prefix.size() + stored.size() && incoming.starts_with(prefix) &&
           incoming.ends_with(stored);
  };
  return incoming == stored || prefixed(u"+48") || prefixed(u"32");
}

std::int32_t scanForNumber(const NumberList& list, std::u16string_view incoming) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.count()); ++i) {
    if (numberMatches(incoming, list[i].number)) return i;
  }
  return -1;
}
