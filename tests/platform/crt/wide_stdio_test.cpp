/*
 * Checks the wide character streams, which hold UTF-8 on disk and pass UTF-16 units to the caller
 * one at a time. The helpers read or write a whole file through crt::fopen, while the fixture's
 * folder looks at the bytes, modes and leftovers directly. Tests of failing disks install a
 * FailingFileSystem around the stream calls and take it out before looking at the result. Writing
 * is judged by fclose, since that is where the new file takes the place of the old one.
 */
#include "platform/crt/wide_stdio.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string readAll(const char* path) {
  crt::FILE* file = crt::fopen(path, "r");
  EXPECT_NE(file, nullptr);
  std::u16string units;
  // The comparison is made on the wide wint_t before the cast. Cast first, the character U+FFFF
  // could no longer be told from the end of the file.
  for (crt::wint_t unit; (unit = crt::fgetwc(file)) != crt::wideEndOfFile;) units.push_back(static_cast<char16_t>(unit));
  crt::fclose(file);
  return units;
}

// Writes `units` to `path` with "w"; the result of fclose.
int writeAll(const char* path, const std::u16string& units) {
  // The results of the single fputwc calls are passed over; an error on the way has to show in
  // what fclose returns.
  crt::FILE* file = crt::fopen(path, "w");
  EXPECT_NE(file, nullptr);
  if (!file) return crt::endOfFile;
  for (char16_t unit : units) crt::fputwc(unit, file);
  return crt::fclose(file);
}

struct ReadCase {
  const char* what;
  std::string bytes;
  std::u16string units;
};

class WideStdio : public testing::Test {
protected:
  // Made anew for each test. Relative names given to crt::fopen land in it, so both sides can use
  // the same short name.
  TemporaryDataFolder folder;
};

TEST_F(WideStdio, ReadsUtf8IntoUtf16) {
  // A CR goes just when an LF follows directly: of "\r\r\n" one CR and the LF stay. A valid start
  // that breaks off gives one U+FFFD for the whole piece, so E2 82 "A" gives U+FFFD and "A". Bytes
  // that cannot belong together count singly: C0 AF E0 80 AF gives five.
  const ReadCase cases[] = {
      {"ASCII", "501 234\n", u"501 234\n"},
      {"CR LF becomes LF", "12\r\n34\r\n", u"12\n34\n"},
      {"a CR elsewhere stays", "1\r2\r\r\n\r", u"1\r2\r\n\r"},
      {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
      {"U+FFFF is a character, not the end", "\xEF\xBF\xBF" "a", u"\uFFFF" "a"},
      {"beyond the BMP as a pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"stray continuation", "a\x80" "b", u"a\uFFFD" "b"},
      {"sequence broken off", "\xE2\x82" "A", u"\uFFFD" "A"},
      {"sequence cut by the end", "\xF0\x9F\x98", u"\uFFFD"},
      {"overlong", "\xC0\xAF\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"bytes never in UTF-8", "\xFE\xFF\n", u"\uFFFD\uFFFD\n"},
  };
  for (const ReadCase& c : cases) {
    folder.write("in.txt", c.bytes);
    EXPECT_EQ(readAll("in.txt"), c.units) << c.what;
  }
}

struct WriteCase {
  const char* what;
  std::u16string units;
  std::string bytes;
};

TEST_F(WideStdio, WritesUtf16AsUtf8) {
  // Units arrive singly, so the first half of a pair has to wait for the next unit. If that is no
  // second half, U+FFFD is written before it; if none comes, fclose writes the replacement.
  const WriteCase cases[] = {
      {"ASCII and a line feed, no BOM, no CR", u"+48501\n", "+48501\n"},
      {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
      {"a pair as one character", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone first half", u"\xD83D" "a", "\xEF\xBF\xBD" "a"},
      {"lone second half", u"a\xDE00", "a\xEF\xBF\xBD"},
      {"first half at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(writeAll("out.txt", c.units), 0) << c.what;
    EXPECT_EQ(folder.read("out.txt"), c.bytes) << c.what;
  }
}

TEST_F(WideStdio, LongTextRoundTripsAcrossBufferBoundaries) {
  std::u16string text;
  // Three rounds add 3 + 4 + 4 units, which are 3 + 7 + 7 = 17 bytes. The odd length shifts the
  // pattern against any buffer of even size, so boundaries fall inside characters and pairs.
  for (int i = 0; text.size() < 300000; ++i) text += i % 3 ? u"\u00E9x\U0001F600" : u"12\n";
  ASSERT_EQ(writeAll("long.txt", text), 0);
  EXPECT_EQ(readAll("long.txt"), text);
}

TEST_F(WideStdio, AppendUpdateCreatesAPrivateEmptyFileAndReadsFromTheStart) {
  // "a+" creates a missing file, empty and readable by its owner alone. For an existing file
  // reading starts at the first character, although the mode says append.
  crt::FILE* created = crt::fopen("Documents and Settings/new.txt", "a+");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(crt::fgetwc(created), crt::wideEndOfFile);
  crt::fclose(created);
  EXPECT_EQ(folder.read("Documents and Settings/new.txt"), "");
  EXPECT_EQ(folder.mode("Documents and Settings/new.txt"), 0600u);

  folder.write("old.txt", "ab");
  crt::FILE* existing = crt::fopen(folder.at("old.txt").c_str(), "a+");  // absolute paths stand as they are
  ASSERT_NE(existing, nullptr);
  EXPECT_EQ(crt::fgetwc(existing), u'a');
  EXPECT_EQ(crt::fputwc(u'x', existing), crt::wideEndOfFile) << "only \"w\" streams are written";
  crt::fclose(existing);
}

TEST_F(WideStdio, OpenFailsForMissingFoldersUnknownModesAndFolders) {
  // Opening does not create folders, which the last check confirms. "rw" is refused as an unknown
  // mode rather than read as "r".
  EXPECT_EQ(crt::fopen("missing/f.txt", "a+"), nullptr);
  EXPECT_EQ(crt::fopen("missing/f.txt", "w"), nullptr);
  EXPECT_EQ(crt::fopen("Documents and Settings", "w"), nullptr);
  EXPECT_EQ(crt::fopen("f.txt", "rw"), nullptr);
  EXPECT_EQ(crt::fopen("absent.txt", "r"), nullptr);
  EXPECT_FALSE(folder.exists("missing"));
}

TEST_F(WideStdio, WriteReplacesTheFileWithAPrivateOne) {
  // The old text is longer than the new one, so a file merely overwritten from the start would
  // keep a tail.
  folder.write("list.txt", "old contents that are longer\n");
  ASSERT_EQ(writeAll("list.txt", u"new\n"), 0);
  EXPECT_EQ(folder.read("list.txt"), "new\n");
  EXPECT_EQ(folder.mode("list.txt"), 0600u);
  EXPECT_FALSE(folder.exists("list.txt.tmp"));
}

TEST_F(WideStdio, WriteThatCannotCompleteLeavesTheOldFileWhole) {
  struct Failure {
    const char* what;
    void (*arm)(crt::FailingFileSystem&);
  };
  const Failure failures[] = {
      {"write", [](crt::FailingFileSystem& files) { files.failWritesAfter = 70000; }},
      {"sync", [](crt::FailingFileSystem& files) { files.failSync = true; }},
      {"rename", [](crt::FailingFileSystem& files) { files.failRename = true; }},
  };
  for (const Failure& failure : failures) {
    folder.write("list.txt", "501234567\n");
    crt::FailingFileSystem files;
    failure.arm(files);
    crt::installFileSystem(&files);
    EXPECT_EQ(writeAll("list.txt", std::u16string(100000, u'7')), crt::endOfFile) << failure.what;
    // Goes back to the usual file system before `files` leaves scope at the end of the round;
    // otherwise later calls would use a dead object.
    crt::installFileSystem(nullptr);
    EXPECT_EQ(folder.read("list.txt"), "501234567\n") << failure.what;
    EXPECT_FALSE(folder.exists("list.txt.tmp")) << failure.what;
  }
}

TEST_F(WideStdio, ReadErrorEndsTheFile) {
  folder.write("in.txt", "abcdef");
  crt::FailingFileSystem files;
  // Three bytes can be read before the error. The reader gets "abc" and then the ordinary end
  // mark, so the loop in readAll ends.
  files.failReadsAfter = 3;
  crt::installFileSystem(&files);
  std::u16string units = readAll("in.txt");
  crt::installFileSystem(nullptr);
  EXPECT_EQ(units, u"abc");
}

}  // namespace
