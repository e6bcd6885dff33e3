/*
 * Appends four entries, removes the one at index 1 and expects the later ones to close the gap in
 * order, then empties the array with removeAll.
 */
#include "lists/number_entry_array.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberEntryArray, KeepsOrderThroughAppendAndRemoval) {
  NumberEntryArray array;
  EXPECT_EQ(array.count(), 0u);
  for (const char16_t* number : {u"a", u"b", u"c", u"d"}) array.append(NumberEntry{number, u"name"});
  array.removeAt(1);
  ASSERT_EQ(array.count(), 3u);
  EXPECT_EQ(array[0].number, u"a");
  EXPECT_EQ(array[1].number, u"c");
  EXPECT_EQ(array[2].number, u"d");
  EXPECT_EQ(array[2].name, u"name");
  array.removeAll();
  EXPECT_EQ(array.count(), 0u);
}

}  // namespace
