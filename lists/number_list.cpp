#include "lists/number_list.h"

#include "lists/list_file.h"

#include <string_view>

namespace {

constexpr std::u16string_view prefixes[] = {u"+48", u"32"};

}  // namespace

NumberList::NumberList(const std::u16string& pathPrefix, ContactDirectory* contacts, const std::u16string& title)
    : delayMs(defaultDelayMs), pathPrefix(pathPrefix), title(title), contacts(contacts) {
  load();
}

NumberList::~NumberList() {
  if (savesAtEnd) save();
}

void NumberList::leaveFilesAlone() { savesAtEnd = false; }

std::uint32_t NumberList::count() const { return entries.count(); }

const NumberEntry& NumberList::operator[](std::int32_t index) const { return entries[index]; }

std::u16string NumberList::getTitle() const { return title; }

bool NumberList::isValidNumber(const std::u16string& number) { return number.size() >= 4; }

// An entry e matches when the number is e, "+48" e or "32" e: so the entries to look
// up are the number itself and what follows either prefix, and the first of them wins.
std::int32_t NumberList::find(const std::u16string& number) const {
  std::u16string_view text = number;
  std::int32_t first = indexFirstPosition(firstPositions, entries, text);
  for (std::u16string_view prefix : prefixes) {
    if (!text.starts_with(prefix)) continue;
    std::int32_t position = indexFirstPosition(firstPositions, entries, text.substr(prefix.size()));
    if (position >= 0 && (first < 0 || position < first)) first = position;
  }
  return first;
}

bool NumberList::add(const std::u16string& number) {
  if (!fitsListLine(number)) return false;
  entries.append(NumberEntry{number, {}});
  indexAppended(firstPositions, entries);
  return true;
}

bool NumberList::eraseAt(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(entries.count())) return false;
  indexErasing(firstPositions, entries, index);
  entries.removeAt(index);
  return true;
}
