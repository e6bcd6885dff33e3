#pragma once

#include "lists/number_entry_array.h"
#include "lists/number_index.h"

#include <cstdint>
#include <string>

class ContactDirectory;

// A titled, ordered list of phone numbers with its delay, kept in two files named
// from its path prefix: loaded when built, saved when destroyed.
class NumberList {
public:
  // The delay while no delay file says otherwise.
  static constexpr std::int32_t defaultDelayMs = 1000;

  NumberList(const std::u16string& pathPrefix, ContactDirectory* contacts, const std::u16string& title);
  ~NumberList();
  NumberList(const NumberList&) = delete;
  NumberList& operator=(const NumberList&) = delete;

  std::uint32_t count() const;
  // `index` below count().
  const NumberEntry& operator[](std::int32_t index) const;
  std::u16string getTitle() const;
  // At least 4 characters.
  static bool isValidNumber(const std::u16string& number);
  // The first entry that `number` matches (it is the entry, or "+48" or "32" and
  // the entry), or -1.
  std::int32_t find(const std::u16string& number) const;
  // Appends `number`; false, storing nothing, when a line of the list file could
  // not give it back (fitsListLine). Length and duplicates are the callers' to check.
  bool add(const std::u16string& number);
  // False, removing nothing, when `index` is not an entry's (-1 from find included).
  bool eraseAt(std::int32_t index);
  void load();
  void save();
  // The destructor saves nothing from now on: the files belong to another process.
  void leaveFilesAlone();

private:
  NumberEntryArray entries;

public:
  std::int32_t delayMs;

private:
  std::u16string pathPrefix;
  std::u16string title;
  [[maybe_unused]] ContactDirectory* contacts;
  NumberIndex firstPositions;
  bool savesAtEnd = true;
};

// The matching rule in its plainest form, entry by entry: what find must agree with.
bool numberMatches(std::u16string_view incoming, std::u16string_view stored);
// The first entry of `list` that `incoming` matches, or -1, by looking at each in turn.
std::int32_t scanForNumber(const NumberList& list, std::u16string_view incoming);
