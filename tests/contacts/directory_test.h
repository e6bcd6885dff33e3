#pragma once
// What every contact directory test shares: a store probe installed before the
// directory is built, and the component model balanced and every store object
// freed when the test ends.

#include "contacts/contact_directory.h"
#include "platform/contacts/com.h"
#include "platform/contacts/store_probe.h"
#include "tests/support/list_contact_source.h"
#include "tests/support/store_recorder.h"

#include <gtest/gtest.h>

#include <vector>

class DirectoryTest : public testing::Test {
protected:
  ~DirectoryTest() override {
    CoUninitialize();  // the directory starts it and, like the program, never stops it
    EXPECT_EQ(liveStoreObjects(), 0);
  }

  StoreRecorder recorder;
};

inline std::vector<NumberEntry> cached(const ContactDirectory& directory) {
  std::vector<NumberEntry> entries;
  for (std::uint32_t i = 0; i < directory.count(); ++i)
    entries.push_back(directory.entryAt(static_cast<std::int32_t>(i)));
  return entries;
}

inline bool operator==(const NumberEntry& a, const NumberEntry& b) { return a.number == b.number && a.name == b.name; }

inline void PrintTo(const NumberEntry& entry, std::ostream* out) {
  *out << "{" << testing::PrintToString(entry.number) << ", " << testing::PrintToString(entry.name) << "}";
}
