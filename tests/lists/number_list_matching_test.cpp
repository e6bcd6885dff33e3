/*
 * Checks the rules NumberList applies in memory: which entry find reports, what add stores or
 * refuses, and how eraseAt moves the later entries. Tests get a filled list from listOf and then
 * query it by index or by number. The length rule is tested on the static isValidNumber, which
 * needs no list.
 */
#include "lists/number_list.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

class NumberListMatching : public testing::Test {
protected:
  // The result of add is not checked, so a number it refuses would just be absent from the list.
  std::unique_ptr<NumberList> listOf(std::initializer_list<const char16_t*> numbers) {
    // A prefix of its own, so that no list loads what an earlier one saved.
    std::u16string prefix = u"Documents and Settings/" + std::u16string(++made, u'L');
    auto list = std::make_unique<NumberList>(prefix, nullptr, u"Tervalo list");
    for (const char16_t* number : numbers) list->add(number);
    return list;
  }
  TemporaryDataFolder folder;
  // Sets the length of the next prefix: the first list is saved under "L", the second under "LL".
  std::size_t made = 0;
};

TEST_F(NumberListMatching, EmptyListFindsNothing) {
  auto list = listOf({});
  EXPECT_EQ(list->count(), 0u);
  EXPECT_EQ(list->find(u""), -1);
  EXPECT_EQ(list->find(u"501234567"), -1);
  EXPECT_FALSE(list->eraseAt(0));
  EXPECT_EQ(list->getTitle(), u"Tervalo list");
}

// find tries the incoming text as it is and with one leading "+48" or "32" taken off.
// "+48501234567" thus reaches "501234567", but "+48+48501234567" only comes down to "+48501234567"
// and fails. The entry is never shortened, so a prefixed entry doesn't match the bare number.
TEST_F(NumberListMatching, IncomingNumberMatchesEntryAloneOrBehindAPrefix) {
  struct Case {
    const char16_t* entry;
    const char16_t* incoming;
    std::int32_t found;
  };
  const Case cases[] = {
      {u"501234567", u"501234567", 0},        {u"501234567", u"+48501234567", 0},
      {u"501234567", u"32501234567", 0},      {u"501234567", u"48501234567", -1},
      {u"501234567", u"0048501234567", -1},   {u"501234567", u"+32501234567", -1},
      {u"501234567", u" 501234567", -1},      {u"501234567", u"50123456", -1},
      {u"501234567", u"+48+48501234567", -1}, {u"+48501234567", u"501234567", -1},
      {u"+48501234567", u"+48501234567", 0},
  };
  for (const Case& c : cases) {
    auto list = listOf({c.entry});
    // Each unit is narrowed to one char for the message, which is enough for the ASCII texts
    // above.
    EXPECT_EQ(list->find(c.incoming), c.found)
        << std::string(c.entry, c.entry + std::char_traits<char16_t>::length(c.entry)) << " / "
        << std::string(c.incoming, c.incoming + std::char_traits<char16_t>::length(c.incoming));
  }
}

TEST_F(NumberListMatching, FirstMatchingEntryWins) {
  // Entry 1 equals the incoming text exactly, yet entry 0 wins since "321234567" without "32" is
  // "1234567": position decides, not how close the match is.
  EXPECT_EQ(listOf({u"1234567", u"321234567"})->find(u"321234567"), 0) << "through the \"32\" rule";
  EXPECT_EQ(listOf({u"+48777777", u"777777"})->find(u"+48777777"), 0);
  EXPECT_EQ(listOf({u"777777", u"+48777777"})->find(u"+48777777"), 0);
  EXPECT_EQ(listOf({u"1111", u"2222", u"2222"})->find(u"2222"), 1) << "the first of two copies";
}

// Neither length nor duplicates stop add: "12" is too short for isValidNumber and the second
// "5555" would be dropped by load, yet both are stored. What add does refuse is tested in
// OnlyWhatALineCanGiveBackIsStored.
TEST_F(NumberListMatching, AddAppendsWithoutAnyCheck) {
  auto list = listOf({u"12", u"5555", u"5555"});
  ASSERT_EQ(list->count(), 3u);
  EXPECT_EQ((*list)[0].number, u"12");
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_TRUE((*list)[i].name.empty());
}

TEST_F(NumberListMatching, EraseAtKeepsOrderAndRefusesIndexesOutside) {
  auto list = listOf({u"AAAA", u"BBBB", u"CCCC"});
  EXPECT_FALSE(list->eraseAt(-1));
  // 3 equals the count, the first index past the end.
  EXPECT_FALSE(list->eraseAt(3));
  EXPECT_EQ(list->count(), 3u);
  EXPECT_TRUE(list->eraseAt(1));
  ASSERT_EQ(list->count(), 2u);
  EXPECT_EQ((*list)[0].number, u"AAAA");
  EXPECT_EQ((*list)[1].number, u"CCCC");
  EXPECT_EQ(list->find(u"CCCC"), 1) << "found at its new place";
  EXPECT_EQ(list->find(u"BBBB"), -1);
  // find gives -1 for a missing number and eraseAt refuses -1, so the two can be chained without a
  // check between them.
  EXPECT_FALSE(list->eraseAt(list->find(u"BBBB"))) << "erasing what find didn't find removes nothing";
}

TEST_F(NumberListMatching, AfterErasingTheFirstCopyTheNextIsFound) {
  auto list = listOf({u"5555", u"6666", u"5555"});
  ASSERT_TRUE(list->eraseAt(0));
  // Erasing index 0 moves 6666 to 0 and the second copy from 2 to 1, so find has to report the
  // copy at its shifted place.
  EXPECT_EQ(list->find(u"5555"), 1);
  ASSERT_TRUE(list->eraseAt(1));
  EXPECT_EQ(list->find(u"5555"), -1);
  EXPECT_EQ(list->find(u"6666"), 0);
}

// Length is counted in UTF-16 units, not characters, and blanks count like digits.
TEST(NumberListValidity, AtLeastFourUnits) {
  EXPECT_FALSE(NumberList::isValidNumber(u""));
  EXPECT_FALSE(NumberList::isValidNumber(u"112"));
  EXPECT_TRUE(NumberList::isValidNumber(u"1234"));
  EXPECT_TRUE(NumberList::isValidNumber(u"    "));
  EXPECT_FALSE(NumberList::isValidNumber(u"\U0001F600")) << "two units";
}

// A number is one line of the list file: a line feed in it (say from a vCard's
// escaped "\n") would write two lines, the second read back as a number of its
// own at the next start, and a carriage return at its end would be read back as
// half of a CR LF. Neither is stored; any other text is, controls included.
TEST_F(NumberListMatching, OnlyWhatALineCanGiveBackIsStored) {
  auto list = listOf({});
  // A line feed is refused at the start, inside and at the end, a carriage return only at the end.
  for (const char16_t* number : {u"\n501234567", u"501\n234567", u"501234567\n", u"501234567\r"}) {
    SCOPED_TRACE(testing::PrintToString(number));
    EXPECT_FALSE(list->add(number));
  }
  EXPECT_EQ(list->count(), 0u);
  // U+0085 and U+2028 break lines in Unicode but not in the list file, so they are stored like
  // other text.
  for (const char16_t* number : {u"\r501234567", u"501\r234567", u"501\t234567", u"501234567\x1b", u"501\u0085234567",
                                 u"501\u2028234567", u"501\u202E234567"}) {
    SCOPED_TRACE(testing::PrintToString(number));
    EXPECT_TRUE(NumberList::isValidNumber(number));
    EXPECT_TRUE(list->add(number));
  }
  EXPECT_EQ(list->count(), 7u);
}

}  // namespace
