/*
 * Passes text through the wide-character fopen, fgetwc, fputwc and fclose on real files in a
 * temporary folder, then compares units, bytes, modes and the names left in the folder. Relative
 * paths given to fopen land in that folder. A listener set by the fixture gathers the reported
 * file problems, so a test can check what was reported as well as what happened to the file. Disk
 * failures come from a substitute file system, a local object of the test, which has to be
 * uninstalled before it goes out of scope.
 */
#include "platform/crt/wide_stdio.h"
#include "platform/crt/file_problems.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace crt {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// FileProblem. The kind is shown as its number.
void PrintTo(const FileProblem& problem, std::ostream* out) {
  *out << "{" << static_cast<int>(problem.kind) << ", " << problem.path << ", " << problem.reason << "}";
}

}  // namespace crt

namespace {

using Kind = crt::FileProblem::Kind;

// The names in `folder` that begin with `start`, sorted.
std::vector<std::string> namesBeginning(const std::string& folder, const std::string& start) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // An empty `start` matches every name, which lets a caller count a whole folder.
    if (name.starts_with(start)) names.push_back(name);
  }
  // A directory is listed in no particular order; sorting lets callers compare with a written-out
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

std::u16string readAll(const char* path) {
  crt::FILE* file = crt::fopen(path, "r");
  EXPECT_NE(file, nullptr);
  std::u16string units;
  // The unit is compared before it is narrowed to char16_t, because U+FFFF may stand in a file and
  // must not pass for the end marker.
  for (crt::wint_t unit; (unit = crt::fgetwc(file)) != crt::wideEndOfFile;)
    units.push_back(static_cast<char16_t>(unit));
  crt::fclose(file);
  return units;
}

// Writes `units` to `path` with "w"; the result of fclose.
int writeAll(const char* path, const std::u16string& units) {
  crt::FILE* file = crt::fopen(path, "w");
  EXPECT_NE(file, nullptr);
  if (!file) return crt::endOfFile;
  // The results of fputwc are not looked at: a write that fails shows in the result of fclose,
  // which the callers check.
  for (char16_t unit : units) crt::fputwc(unit, file);
  return crt::fclose(file);
}

// `bytes` is what the file holds and `units` what reading it must give; `what` only names the case
// in a failure.
struct ReadCase {
  const char* what;
  std::string bytes;
  std::u16string units;
};

// The listener holds a pointer to the fixture and appends to `problems`, so TearDown has to take
// it away before the fixture is destroyed.
class WideStdio : public testing::Test {
protected:
  void SetUp() override {
    crt::setFileProblemListener([this](const crt::FileProblem& problem) { problems.push_back(problem); });
  }
  void TearDown() override { crt::setFileProblemListener({}); }

  TemporaryDataFolder folder;
  std::vector<crt::FileProblem> problems;
};

// Bytes that are not UTF-8 come as U+DC80 to U+DCFF, one unit a byte.
TEST_F(WideStdio, ReadsUtf8IntoUtf16) {
  // An escaped byte is 0xDC00 plus its value: E2 82 before an A reads as DCE2, DC82 and then A. Of
  // the two CRs in "\r\r\n" only the one next to the LF goes. Some literals are split because a
  // hex escape would otherwise take the letter after it as one more digit.
  const ReadCase cases[] = {
      {"ASCII", "501 234\n", u"501 234\n"},
      {"CR LF becomes LF", "12\r\n34\r\n", u"12\n34\n"},
      {"a CR elsewhere stays", "1\r2\r\r\n\r", u"1\r2\r\n\r"},
      {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
      {"U+FFFF is a character, not the end",
       "\xEF\xBF\xBF"
       "a",
       u"\uFFFF"
       "a"},
      {"beyond the BMP as a pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"stray continuation",
       "a\x80"
       "b",
       u"a\xDC80"
       "b"},
      {"sequence broken off",
       "\xE2\x82"
       "A",
       u"\xDCE2\xDC82"
       "A"},
      {"sequence cut by the end", "\xF0\x9F\x98", u"\xDCF0\xDC9F\xDC98"},
      {"overlong", "\xC0\xAF\xE0\x80\xAF", u"\xDCC0\xDCAF\xDCE0\xDC80\xDCAF"},
      {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
      {"bytes never in UTF-8", "\xFE\xFF\n", u"\xDCFE\xDCFF\n"},
  };
  for (const ReadCase& c : cases) {
    folder.write("in.txt", c.bytes);
    EXPECT_EQ(readAll("in.txt"), c.units) << c.what;
  }
}

// The reverse of ReadCase: `units` go in through fputwc and `bytes` must be in the file after
// fclose.
struct WriteCase {
  const char* what;
  std::u16string units;
  std::string bytes;
};

TEST_F(WideStdio, WritesUtf16AsUtf8) {
  // Units DC80 to DCFF go back to the single bytes they stand for. DC7F lies just below that
  // range, so it counts as an ordinary lone half and becomes EF BF BD.
  const WriteCase cases[] = {
      {"ASCII and a line feed, no BOM, no CR", u"+48501\n", "+48501\n"},
      {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
      {"a pair as one character", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone first half",
       u"\xD83D"
       "a",
       "\xEF\xBF\xBD"
       "a"},
      {"lone second half", u"a\xDE00", "a\xEF\xBF\xBD"},
      {"first half at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
      {"escaped bytes as the bytes", u"a\xDC80\xDCFF", "a\x80\xFF"},
      {"a second half below the escapes", u"\xDC7F", "\xEF\xBF\xBD"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(writeAll("out.txt", c.units), 0) << c.what;
    EXPECT_EQ(folder.read("out.txt"), c.bytes) << c.what;
  }
}

// Holds only as long as the input has no CR LF, since reading turns that into LF and the CR would
// not come back.
TEST_F(WideStdio, BytesThatAreNotUtf8AreWrittenBackUnchanged) {
  std::string bytes =
      "50\xFF"
      "1\x80\xE2\x82"
      "A\xF0\x9F\x98\n\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFE";
  // Puts each of the 128 high bytes between a digit and a line feed, so that none can join a
  // neighbour into a valid sequence. The counter is an int because an 8-bit one could never pass
  // 0xFF and end the loop.
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += {'1', static_cast<char>(byte), '\n'};
  // Valid characters must survive next to the escapes, and the two bytes F0 9F at the very end
  // must be kept although nothing follows to complete or break them.
  bytes += "\xC3\xA9\xF0\x9F\x98\x80 ends cut \xF0\x9F";
  folder.write("in.txt", bytes);
  ASSERT_EQ(writeAll("out.txt", readAll("in.txt")), 0);
  EXPECT_EQ(folder.read("out.txt"), bytes);
}

TEST_F(WideStdio, LongTextRoundTripsAcrossBufferBoundaries) {
  std::u16string text;
  // Three rounds add 3 + 4 + 4 = 11 units, or 3 + 7 + 7 = 17 bytes. As 17 is odd, the boundaries
  // of a buffer sized by a power of two fall at shifting places, inside multi-byte characters too.
  for (int i = 0; text.size() < 300000; ++i) text += i % 3 ? u"\u00E9x\U0001F600" : u"12\n";
  ASSERT_EQ(writeAll("long.txt", text), 0);
  EXPECT_EQ(readAll("long.txt"), text);
}

TEST_F(WideStdio, AppendUpdateCreatesAPrivateEmptyFileAndReadsFromTheStart) {
  crt::FILE* created = crt::fopen("Documents and Settings/new.txt", "a+");
  ASSERT_NE(created, nullptr);
  // The new file is empty, so the very first read already gives the end.
  EXPECT_EQ(crt::fgetwc(created), crt::wideEndOfFile);
  crt::fclose(created);
  EXPECT_EQ(folder.read("Documents and Settings/new.txt"), "");
  EXPECT_EQ(folder.mode("Documents and Settings/new.txt"), 0600u);

  folder.write("old.txt", "ab");
  crt::FILE* existing = crt::fopen(folder.at("old.txt").c_str(), "a+");  // absolute paths stand as they are
  ASSERT_NE(existing, nullptr);
  // Getting the first letter shows that "a+" starts reading at the beginning, not at the end where
  // appending would take place.
  EXPECT_EQ(crt::fgetwc(existing), u'a');
  EXPECT_EQ(crt::fputwc(u'x', existing), crt::wideEndOfFile) << "only \"w\" streams are written";
  crt::fclose(existing);
}

// "a+" makes a missing file but not a missing folder, as the last check confirms, and "r" gives
// null for a file that is not there.
TEST_F(WideStdio, OpenFailsForMissingFoldersUnknownModesAndFolders) {
  EXPECT_EQ(crt::fopen("missing/f.txt", "a+"), nullptr);
  EXPECT_EQ(crt::fopen("missing/f.txt", "w"), nullptr);
  EXPECT_EQ(crt::fopen("Documents and Settings", "w"), nullptr);
  EXPECT_EQ(crt::fopen("f.txt", "rw"), nullptr);
  EXPECT_EQ(crt::fopen("absent.txt", "r"), nullptr);
  EXPECT_FALSE(folder.exists("missing"));
}

TEST_F(WideStdio, WriteReplacesTheFileWithAPrivateOne) {
  // The old text is longer than the new, so a save that only overwrote the start would leave a
  // tail to be seen.
  folder.write("list.txt", "old contents that are longer\n");
  // Mode 0644 is set first so that 0600 afterwards can only come from the save, not from the old
  // file.
  chmod(folder.at("list.txt").c_str(), 0644);
  ASSERT_EQ(writeAll("list.txt", u"new\n"), 0);
  EXPECT_EQ(folder.read("list.txt"), "new\n");
  EXPECT_EQ(folder.mode("list.txt"), 0600u);
  EXPECT_EQ(namesBeginning(folder.path(), "list.txt"), std::vector<std::string>{"list.txt"});
  EXPECT_TRUE(problems.empty());
}

// Each failure keeps the old file and no temporary, and is reported once with the
// system's reason.
TEST_F(WideStdio, WriteThatCannotCompleteLeavesTheOldFileWholeAndSaysWhy) {
  struct Failure {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing and take the
    // file system to arm as their argument.
    void (*arm)(crt::FailingFileSystem&);
    const char* reason;
  };
  // The write case breaks in the middle: each '7' is one byte, so 100000 are to be written and the
  // failure comes after 70000.
  const Failure failures[] = {
      {"write", [](crt::FailingFileSystem& files) { files.failWritesAfter = 70000; }, "No space left on device"},
      {"sync", [](crt::FailingFileSystem& files) { files.failSync = true; }, "Input/output error"},
      {"rename", [](crt::FailingFileSystem& files) { files.failRename = true; }, "Read-only file system"},
      {"open", [](crt::FailingFileSystem& files) { files.failOpensOf = "list.txt"; }, "Permission denied"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    problems.clear();
    folder.write("list.txt", "501234567\n");
    // A new object each round keeps the failure armed for one case from carrying over into the
    // next.
    crt::FailingFileSystem files;
    failure.arm(files);
    crt::installFileSystem(&files);
    crt::FILE* file = crt::fopen("list.txt", "w");
    for (char16_t unit : std::u16string(100000, u'7')) crt::fputwc(unit, file);
    // The writing loop passes over errors, so this is where a caller learns that the save failed.
    EXPECT_EQ(crt::fclose(file), crt::endOfFile);
    // Uninstalled inside the loop because `files` ends with this round and the installed pointer
    // would be left dangling.
    crt::installFileSystem(nullptr);
    EXPECT_EQ(folder.read("list.txt"), "501234567\n");
    EXPECT_EQ(namesBeginning(folder.path(), "list.txt"), std::vector<std::string>{"list.txt"});
    EXPECT_EQ(problems, (std::vector<crt::FileProblem>{{Kind::notSaved, folder.at("list.txt"), failure.reason}}));
  }
}

// A temporary left by a run that was killed goes at the next save; a name that
// merely looks alike stays, and one planted as a link is never written through.
TEST_F(WideStdio, TemporariesOfEarlierRunsGoAndAreNeverFollowed) {
  folder.write("list.txt", "old\n");
  // This name ends in two numbers, like those laid below with the process id and a counter, and is
  // removed. "tmp-mine" does not have that form and stays.
  folder.write("list.txt.tmp-77-1", "left by a killed run");
  folder.write("list.txt.tmp-mine", "someone else's");
  folder.write("victim", "untouched");
  std::string pid = std::to_string(getpid());
  // Occupies names with this process's own id and counters 1 to 50 by links to `victim`. The save
  // must neither stop at them nor write through them, and the final list shows that all 50 are
  // gone.
  for (int counter = 1; counter <= 50; ++counter)
    ASSERT_EQ(
        symlink(folder.at("victim").c_str(), folder.at("list.txt.tmp-" + pid + "-" + std::to_string(counter)).c_str()),
        0);
  ASSERT_EQ(writeAll("list.txt", u"new\n"), 0);
  EXPECT_EQ(folder.read("list.txt"), "new\n");
  EXPECT_EQ(folder.read("victim"), "untouched");
  EXPECT_EQ(namesBeginning(folder.path(), "list.txt"), (std::vector<std::string>{"list.txt", "list.txt.tmp-mine"}));
}

// A link is read through, and a save replaces what it leads to, in that file's own
// folder: the link stays a link.
TEST_F(WideStdio, LinksAreFollowedForReadingAndSavingAndStay) {
  std::filesystem::create_directory(folder.at("elsewhere"));
  struct Case {
    const char* what;
    std::string linkTo;
  };
  const Case cases[] = {
      {"absolute", folder.at("elsewhere/real.txt")},
      {"relative", "elsewhere/real.txt"},
      {"a link to a link", folder.at("hop")},
  };
  // The table above needs only the path of `hop`; the link itself has to exist before the loop
  // reaches the third case.
  std::filesystem::create_symlink(folder.at("elsewhere/real.txt"), folder.at("hop"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew each round, because the save of the round before left "new" in it.
    folder.write("elsewhere/real.txt", "old\n");
    // Removes the link itself and not its target. In the first round there is nothing to remove,
    // which is not an error.
    std::filesystem::remove(folder.at("list.txt"));
    std::filesystem::create_symlink(c.linkTo, folder.at("list.txt"));
    crt::FILE* file = crt::fopen("list.txt", "a+");
    ASSERT_NE(file, nullptr);
    // The 'o' of "old" shows that the read went through the link.
    EXPECT_EQ(crt::fgetwc(file), u'o');
    crt::fclose(file);
    ASSERT_EQ(writeAll("list.txt", u"new\n"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.at("list.txt")));
    // The link must keep its text exactly, so a relative one may not come back as an absolute
    // path.
    EXPECT_EQ(std::filesystem::read_symlink(folder.at("list.txt")), c.linkTo);
    EXPECT_EQ(folder.read("elsewhere/real.txt"), "new\n");
    // Looks in the target's folder, where a save through the link would leave its temporary.
    EXPECT_EQ(namesBeginning(folder.at("elsewhere"), "real.txt"), std::vector<std::string>{"real.txt"});
  }
  EXPECT_TRUE(problems.empty());
}

// What is not a regular file after its links are followed, or is too large to be a
// list, is neither read nor written for the rest of the run, and is reported once.
// None of them holds the open up.
TEST_F(WideStdio, OddFilesAreRefusedOnceAndLeftAlone) {
  std::filesystem::create_directory(folder.at("odd"));
  // A plain open of a FIFO for reading waits for a writer, and there is none here, so a blocking
  // open would hang the test.
  ASSERT_EQ(mkfifo(folder.at("odd/fifo").c_str(), 0600), 0);
  // Reading this or the next device to its end would never finish, so both have to be refused by
  // their type, not by their size.
  std::filesystem::create_symlink("/dev/zero", folder.at("odd/zero"));
  std::filesystem::create_symlink("/dev/urandom", folder.at("odd/urandom"));
  std::filesystem::create_symlink(folder.at("odd/nowhere/file"), folder.at("odd/dangling"));
  // A link to itself, which the system gives up resolving with an error.
  std::filesystem::create_symlink(folder.at("odd/loop"), folder.at("odd/loop"));
  std::filesystem::create_directory(folder.at("odd/folder"));
  folder.write("odd/huge", "");
  // One byte past the limit, the smallest size that must be refused.
  std::filesystem::resize_file(folder.at("odd/huge"), crt::largestReadableFile + 1);  // sparse: no disk used
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case cases[] = {
      {"fifo", Kind::notRegular},     {"zero", Kind::notRegular}, {"urandom", Kind::notRegular},
      {"dangling", Kind::notRegular}, {"loop", Kind::notRegular}, {"folder", Kind::notRegular},
      {"huge", Kind::tooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    problems.clear();
    std::string path = "odd/" + std::string(c.name);
    // Three opens and one report: the refusal is remembered, so the second "a+" adds nothing and
    // "w" is turned down as well.
    EXPECT_EQ(crt::fopen(path.c_str(), "a+"), nullptr);
    EXPECT_EQ(crt::fopen(path.c_str(), "a+"), nullptr);
    EXPECT_EQ(crt::fopen(path.c_str(), "w"), nullptr);
    EXPECT_EQ(problems, (std::vector<crt::FileProblem>{{c.kind, folder.at(path), ""}}));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.at("odd/nowhere"))) << "nothing made where the link leads";
  EXPECT_TRUE(std::filesystem::is_fifo(folder.at("odd/fifo")));
  EXPECT_EQ(std::filesystem::file_size(folder.at("odd/huge")), crt::largestReadableFile + 1);
  // Each entry made in the folder has one row in `cases`, so the two counts agree only if nothing
  // was added; a new entry here needs its row.
  EXPECT_EQ(namesBeginning(folder.at("odd"), "").size(), std::size(cases)) << "no temporaries";
}

// A real full disk where the machine lets this test mount a small one (as root, in a
// mount namespace of its own that ends with it), else the seam's full disk.
TEST_F(WideStdio, FullDiskKeepsTheOldFileAndSaysSo) {
  std::string small = folder.at("small");
  std::filesystem::create_directory(small);
  // The order matters. The namespace comes first, then the mounts are made private so that the
  // small disk does not spread to the rest of the machine, and only then is it mounted. If one
  // step fails, the later ones are not tried.
  bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") == 0;
  crt::FailingFileSystem files;
  if (!mounted) {
    // 64 << 10 is 65536 bytes, the size of the small disk, so the 200000 bytes written below
    // overrun either one.
    files.failWritesAfter = 64 << 10;
    crt::installFileSystem(&files);
  }
  // Written after the mount, which would otherwise hide the old file beneath it.
  folder.write("small/list.txt", "501234567\n");
  EXPECT_EQ(writeAll("small/list.txt", std::u16string(200000, u'7')), crt::endOfFile);
  crt::installFileSystem(nullptr);
  EXPECT_EQ(folder.read("small/list.txt"), "501234567\n");
  EXPECT_EQ(namesBeginning(small, "list.txt"), std::vector<std::string>{"list.txt"});
  EXPECT_EQ(problems,
            (std::vector<crt::FileProblem>{{Kind::notSaved, folder.at("small/list.txt"), "No space left on device"}}));
  // A folder cannot be removed while something is mounted on it; MNT_DETACH takes the mount away
  // at once even if it is still in use.
  if (mounted) umount2(small.c_str(), MNT_DETACH);
}

TEST_F(WideStdio, ReadErrorEndsTheFile) {
  folder.write("in.txt", "abcdef");
  crt::FailingFileSystem files;
  // Three of the six bytes can be read before the error; they must still be delivered, and then
  // the stream ends.
  files.failReadsAfter = 3;
  crt::installFileSystem(&files);
  std::u16string units = readAll("in.txt");
  crt::installFileSystem(nullptr);
  EXPECT_EQ(units, u"abc");
}

}  // namespace
