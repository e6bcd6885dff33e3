/*
 * Runs NumberList against real files in a temporary folder. Building a list loads its data and
 * delay files, creating missing ones, and destroying it saves both, so much of what is checked
 * here happens at the end of a scope or of a statement. The tests write raw bytes first or change
 * a list, then compare a newly opened list or the bytes left on disk. The failure tests swap in a
 * failing file system around the step under test and take it out again before it goes out of
 * scope.
 */
#include "lists/number_list.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The list appends "data.txt" and "delay.txt" directly to this prefix, which gives the two names
// below.
const std::u16string acceptPrefix = u"Documents and Settings/01Accept";
const std::string dataFile = "Documents and Settings/01Acceptdata.txt";
const std::string delayFile = "Documents and Settings/01Acceptdelay.txt";

class NumberListFiles : public testing::Test {
protected:
  // Used as a temporary, the list loads, and then saves again at the end of that same statement.
  std::unique_ptr<NumberList> open() { return std::make_unique<NumberList>(acceptPrefix, nullptr, u"Tervalo list"); }
  std::vector<std::u16string> numbersOf(const NumberList& list) {
    std::vector<std::u16string> numbers;
    numbers.reserve(list.count());
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.count()); ++i) numbers.push_back(list[i].number);
    return numbers;
  }
  // GoogleTest builds a new fixture for each test, and the folder outlives the lists local to a
  // test body, which still save into it when they are destroyed.
  TemporaryDataFolder folder;
};

TEST_F(NumberListFiles, MissingFilesAreCreatedEmptyAtStart) {
  {
    NumberList accept(acceptPrefix, nullptr, u"Tervalo list");
    NumberList reject(u"Documents and Settings/02Reject", nullptr, u"Rejected list");
    EXPECT_EQ(accept.count() + reject.count(), 0u);
    EXPECT_EQ(accept.delayMs, 1000);
    EXPECT_EQ(reject.delayMs, 1000);
    for (const char* name : {"01Acceptdata.txt", "01Acceptdelay.txt", "02Rejectdata.txt", "02Rejectdelay.txt"}) {
      std::string file = std::string("Documents and Settings/") + name;
      EXPECT_TRUE(folder.exists(file)) << name;
      // The delay file is still empty here although delayMs is already 1000: the default reaches
      // the disk only when the list is destroyed, as the checks after the block show.
      EXPECT_EQ(folder.read(file), "") << name;
      EXPECT_EQ(folder.mode(file), 0600u) << name;
    }
  }
  EXPECT_EQ(folder.read(dataFile), "") << "no entries, an empty file";
  EXPECT_EQ(folder.read(delayFile), "1000\n");
  EXPECT_EQ(folder.mode(dataFile), 0600u);
}

// Load drops a line that find already matches among the earlier ones. After "501234567", the line
// "+48501234567" matches through its prefix and goes; in the reverse order both stay, since the
// prefix is taken off the text looked up and not off the entry. "123" goes because a number needs
// four units.
TEST_F(NumberListFiles, LoadKeepsValidLinesThatFindDoesNotReport) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::u16string> numbers;
  };
  const std::string sevens(600, '7');
  // The NUL case passes its length, 23, because a string built from the pointer alone would end at
  // the first NUL; its middle line is cut to "12" and dropped as too short. In "1234\r\r\n" one CR
  // belongs to the line end and the other would end the number, so the line is dropped. Of the 600
  // sevens 512 are kept, and the other 88 don't become a line of their own.
  const Case cases[] = {
      {"duplicates, short and blank lines", "501234567\n+48501234567\n123\n\n501234567\n", {u"501234567"}},
      {"prefixed form first keeps both", "+48501234567\n501234567\n", {u"+48501234567", u"501234567"}},
      {"\"32\" form after its entry is dropped", "501234567\n32501234567\n", {u"501234567"}},
      {"blanks are a number", "    \n", {u"    "}},
      {"last line without a line feed", "1111\n2222", {u"1111", u"2222"}},
      {"text ends at a NUL", std::string("1234\0abc\n12\0 3456\n5678\0", 23), {u"1234", u"5678"}},
      {"CR LF line ends", "501234567\r\n600111222\r\n", {u"501234567", u"600111222"}},
      {"controls are kept as they stand",
       "5012\t34567\n6001\x1b"
       "11222\n\xC2\x9B"
       "123\n",
       {u"5012\t34567",
        u"6001\x1b"
        u"11222",
        u"\u009B"
        u"123"}},
      {"a CR inside a line stays", "12\r34\n", {u"12\r34"}},
      {"a line ending in a CR can't be written back as it is", "1234\r\r\n5678\n9999\r", {u"5678"}},
      {"a byte that is not UTF-8 stands as U+DC80 and the byte",
       "50\xFF"
       "1234\n",
       {u"50\xDCFF"
        u"1234"}},
      {"beyond the BMP counts two units",
       "\xF0\x9F\x98\x80"
       "12\n",
       {u"\U0001F600"
        u"12"}},
      {"a long line keeps 512 and skips the rest", sevens + "\n4444\n", {std::u16string(512, u'7'), u"4444"}},
      {"a line of exactly 512", std::string(512, '7') + "\n4444", {std::u16string(512, u'7'), u"4444"}},
      {"a long last line ends the file", "4444\n" + sevens, {u"4444", std::u16string(512, u'7')}},
  };
  for (const Case& c : cases) {
    folder.write(dataFile, c.bytes);
    EXPECT_EQ(numbersOf(*open()), c.numbers) << c.what;
  }
}

// Only the first line counts, so "\n25\n" gives the default. A 0 is treated like a missing number
// and becomes 1000, while negative values are kept and too large ones stop at INT32_MAX.
TEST_F(NumberListFiles, DelayFileIsReadAsLeadingInteger) {
  struct Case {
    std::string text;
    std::int32_t delayMs;
  };
  const Case cases[] = {
      {"2500\n", 2500}, {"0\n", 1000},  {"", 1000},      {"abc\n", 1000},  {" 42ms\n", 42},
      {"-5\n", -5},     {"2500", 2500}, {"7\r\n9\n", 7}, {"\n25\n", 1000}, {"99999999999", INT32_MAX},
  };
  for (const Case& c : cases) {
    folder.write(delayFile, c.text);
    EXPECT_EQ(open()->delayMs, c.delayMs) << '"' << c.text << '"';
  }
}

// The minus sign counts towards the eight characters and the line feed doesn't: 100000000 has nine
// digits and becomes 99999999, while INT32_MIN keeps seven digits behind its sign. A 0 is written
// as 1; a 0 in the file would load as 1000.
TEST_F(NumberListFiles, DelayIsWrittenInAtMostEightCharacters) {
  struct Case {
    std::int32_t delayMs;
    std::string text;
  };
  const Case cases[] = {
      {0, "1\n"},
      {9999, "9999\n"},
      {-5, "-5\n"},
      {99999999, "99999999\n"},
      {100000000, "99999999\n"},
      {INT32_MAX, "99999999\n"},
      {-9999999, "-9999999\n"},
      {INT32_MIN, "-9999999\n"},
  };
  for (const Case& c : cases) {
    // The temporary list is destroyed at the semicolon, which writes the file read on the next
    // line.
    open()->delayMs = c.delayMs;
    EXPECT_EQ(folder.read(delayFile), c.text) << c.delayMs;
  }
  open()->delayMs = 0;
  EXPECT_EQ(open()->delayMs, 1) << "0 comes back as 1";
}

TEST_F(NumberListFiles, SaveWritesEntriesInListOrder) {
  {
    auto list = open();
    for (const char16_t* number : {u"CCCC", u"AAAA", u"BBBB",
                                   u"\U0001F600"
                                   u"12"})
      list->add(number);
    // CCCC leaves the front and returns at the end, so the file must follow the present order and
    // not the order of first adding.
    list->eraseAt(0);
    list->add(u"CCCC");
  }
  EXPECT_EQ(folder.read(dataFile),
            "AAAA\nBBBB\n\xF0\x9F\x98\x80"
            "12\nCCCC\n");
  EXPECT_EQ(numbersOf(*open()), (std::vector<std::u16string>{u"AAAA", u"BBBB",
                                                             u"\U0001F600"
                                                             u"12",
                                                             u"CCCC"}));
}

// A hand-edited line is kept as it stands, whatever it holds: bytes that are not
// UTF-8, tabs, escapes, C1 controls, bidi overrides.
TEST_F(NumberListFiles, LoadAndSaveGiveEveryLineBack) {
  // Each line has at least four units and matches no earlier one, otherwise load would drop it and
  // the bytes would differ. The fourth line is just long enough: U+00E9, "t", the stray byte E9
  // and "!" make four.
  const std::string bytes =
      "50\xFF"
      "1234\n\xC3(\x80 9999\n\xED\xA0\x80\xE2\x82"
      "1\n\xC3\xA9t\xE9!\n"
      "5012\t34567\n\x1b[2J600111222\n\xC2\x9B"
      "31m700\n\xE2\x80\xAE"
      "765432105\n";
  folder.write(dataFile, bytes);
  // Loads and saves in one statement, without touching an entry.
  open();
  EXPECT_EQ(folder.read(dataFile), bytes);
}

TEST_F(NumberListFiles, SaveMayRunAtAnyTime) {
  auto list = open();
  list->add(u"1111");
  list->save();
  EXPECT_EQ(folder.read(dataFile), "1111\n");
  // Saving the emptied list must cut the file to nothing, not leave the line of the earlier save.
  list->eraseAt(0);
  list->save();
  EXPECT_EQ(folder.read(dataFile), "");
}

TEST_F(NumberListFiles, FailedWriteDuringSaveLeavesTheOldFilesWhole) {
  folder.write(dataFile, "501234567\n600111222\n");
  folder.write(delayFile, "2500\n");
  auto list = open();
  list->add(u"700333444");
  list->delayMs = 3000;
  crt::FailingFileSystem files;
  files.failWritesAfter = 5;
  crt::installFileSystem(&files);
  list->save();
  // Must come before the end of the test: files is destroyed before list, whose destructor saves
  // once more and would otherwise go through a dead object. That last save succeeds, so the files
  // have to be checked before it.
  crt::installFileSystem(nullptr);
  EXPECT_EQ(folder.read(dataFile), "501234567\n600111222\n");
  EXPECT_EQ(folder.read(delayFile), "2500\n") << "its write failed as well";
  for (const auto& entry : std::filesystem::directory_iterator(folder.at("Documents and Settings"))) {
    EXPECT_EQ(entry.path().extension(), ".txt") << "no temporary left: " << entry.path();
  }
}

TEST_F(NumberListFiles, DataFileThatCannotBeOpenedCountsAsEmpty) {
  folder.write(dataFile, "501234567\n");
  folder.write(delayFile, "2500\n");
  crt::FailingFileSystem files;
  files.failOpensOf = "01Acceptdata.txt";
  // Stays installed until the list in the block is gone. Its destructor saves an empty list, which
  // would wipe out the entry if the data file could be opened then.
  crt::installFileSystem(&files);
  {
    auto list = open();
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(list->delayMs, 2500) << "the delay file still read";
  }
  crt::installFileSystem(nullptr);
  EXPECT_EQ(folder.read(dataFile), "501234567\n") << "nor could it be written";
}

TEST_F(NumberListFiles, ReadErrorEndsTheFileKeepingWhatWasRead) {
  folder.write(dataFile, "1111\n2222\n3333\n");
  folder.write(delayFile, "2500\n");
  crt::FailingFileSystem files;
  // "1111\n2222\n" is exactly 10 bytes, so the third line is never reached, and nothing is left
  // for the delay file, which falls back to the default.
  files.failReadsAfter = 10;
  crt::installFileSystem(&files);
  auto list = open();
  crt::installFileSystem(nullptr);
  EXPECT_EQ(numbersOf(*list), (std::vector<std::u16string>{u"1111", u"2222"}));
  EXPECT_EQ(list->delayMs, 1000) << "the delay file's read failed too";
}

TEST_F(NumberListFiles, MissingFolderOrUnusablePathLoadsEmptyAndSavesNothing) {
  std::filesystem::remove_all(folder.at("Documents and Settings"));
  // A plain file now bears the folder's name, so none of the prefixes below can lead to a list
  // file. The last one also holds an unpaired surrogate, which has no UTF-8 form.
  folder.write("Documents and Settings", "a file in the folder's place");
  const std::u16string prefixes[] = {acceptPrefix, u"Documents and Settings/" + std::u16string(240, u'x'),
                                     u"Documents and Settings/\xD800"};
  for (const std::u16string& prefix : prefixes) {
    NumberList list(prefix, nullptr, u"Tervalo list");
    // The list works in memory even when it has nowhere to save.
    list.add(u"501234567");
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(list.delayMs, 1000);
  }
  EXPECT_EQ(folder.read("Documents and Settings"), "a file in the folder's place");
}

}  // namespace
