/*
 * Checks where the program keeps its data, how that folder is made ready, and how a lock file
 * keeps a second holder out. The folder is a process-wide setting that resolveDataPath(),
 * prepareDataFolder() and DataFolderLock go by, so a test sets up its folder before using them.
 * Failures are compared by their full message, which names the step that failed and the system's
 * reason.
 */
#include "platform/crt/data_folder.h"
#include "platform/crt/data_folder_lock.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/saved_environment.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_users.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Clears environment variables for one test and puts them back after it.
class Environment : public testing::Test {
protected:
  void SetUp() override {
    for (const char* name : names) unsetenv(name);
  }
  static constexpr const char* names[] = {"TERVALO_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  // Being a member, this is constructed before SetUp() runs, so it sees the variables while they
  // still have their values.
  SavedEnvironment saved{names};
};

// Each step adds a source that outranks the earlier ones: HOME, then XDG_DATA_HOME, then
// TERVALO_DATA_DIR, then setDataFolder(). The first two get a subfolder appended, while the last
// two are used exactly as given.
TEST_F(Environment, FolderComesFromTheEnvironmentUnlessSet) {
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(crt::dataFolder(), "/home/u/.local/share/tervalo");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(crt::dataFolder(), "/xdg/tervalo");
  setenv("TERVALO_DATA_DIR", "/data", 1);
  EXPECT_EQ(crt::dataFolder(), "/data");
  crt::setDataFolder("/chosen");
  EXPECT_EQ(crt::dataFolder(), "/chosen");
  EXPECT_EQ(crt::resolveDataPath("Documents and Settings/x"), "/chosen/Documents and Settings/x");
  // An absolute path is passed through and not put under the data folder.
  EXPECT_EQ(crt::resolveDataPath("/etc/x"), "/etc/x");
  // Takes back the chosen folder, so the environment counts again.
  crt::setDataFolder("");
  EXPECT_EQ(crt::dataFolder(), "/data");
}

TEST(DataFolder, PreparingMakesPrivateFoldersAlsoAboveIt) {
  TemporaryDataFolder scratch;
  // Neither "a" nor "b" exists yet, so preparing has to make the whole chain.
  crt::setDataFolder(scratch.at("a/b"));
  EXPECT_TRUE(crt::prepareDataFolder());
  EXPECT_EQ(scratch.mode("a/b"), 0700u);
  EXPECT_EQ(scratch.mode("a/b/Documents and Settings"), 0700u);
  EXPECT_TRUE(crt::prepareDataFolder()) << "again, with the folders there";
}

TEST(DataFolder, PreparingSaysWhatWentWrong) {
  TemporaryDataFolder scratch;
  scratch.write("file", "");
  std::filesystem::create_directory(scratch.at("lists in a file"));
  scratch.write("lists in a file/Documents and Settings", "");
  std::filesystem::create_directory(scratch.at("closed"));
  struct Case {
    std::string folder;
    const char* failOpensOf;
    std::string whyNot;
  };
  // In turn: the folder is a file, the folder lies below a file, its subfolder's name is taken by
  // a file, and the folder exists but can't be opened. The last is simulated through failOpensOf,
  // since permission bits wouldn't stop a run as root.
  const Case cases[] = {
      {scratch.at("file"), "", "cannot make it: Not a directory"},
      {scratch.at("file/below"), "", "cannot make it: Not a directory"},
      {scratch.at("lists in a file"), "", "Documents and Settings: cannot make it: Not a directory"},
      {scratch.at("closed"), "closed", "cannot open it: Permission denied"},
  };
  for (const Case& c : cases) {
    crt::FailingFileSystem files;
    files.failOpensOf = c.failOpensOf;
    crt::installFileSystem(&files);
    crt::setDataFolder(c.folder);
    std::string whyNot;
    // An ASSERT would leave the test here with the local file system still installed. EXPECT goes
    // on to the call that uninstalls it before it is destroyed.
    EXPECT_FALSE(crt::prepareDataFolder(&whyNot)) << c.folder;
    EXPECT_EQ(whyNot, c.whyNot) << c.folder;
    crt::installFileSystem(nullptr);
  }
}

// Each lock is a descriptor of its own, so one process can stand for two.
TEST(DataFolder, OneLockHolderAtATime) {
  TemporaryDataFolder scratch;
  using State = crt::DataFolderLock::State;
  {
    crt::DataFolderLock first;
    EXPECT_EQ(first.state(), State::held);
    crt::DataFolderLock second;
    // Held by someone else is a state apart from failure and comes without a reason.
    EXPECT_EQ(second.state(), State::heldElsewhere);
    EXPECT_EQ(second.whyNot(), "");
  }
  // The block above has ended and released the first lock. This temporary takes it and lets go
  // again at the end of the statement.
  EXPECT_EQ(crt::DataFolderLock().state(), State::held) << "let go with its holder";
  EXPECT_EQ(scratch.mode(crt::lockFileName), 0600u);

  // The lock file stays behind after its holder, so it must be removed before a link can take its
  // name.
  std::filesystem::remove(scratch.at(crt::lockFileName));
  std::filesystem::create_symlink(scratch.at("elsewhere"), scratch.at(crt::lockFileName));
  crt::DataFolderLock throughALink;
  EXPECT_EQ(throughALink.state(), State::failed);
  EXPECT_EQ(throughALink.whyNot(), "tervalo.lock: cannot open it: Too many levels of symbolic links");
  // The link points to a file that doesn't exist. Following it while creating the lock file would
  // have made that file, so its absence shows that the link was refused.
  EXPECT_FALSE(scratch.exists("elsewhere"));
}

// A lock file of the user's own that only reads (mode 0444) is locked all the same:
// a lock needs no writing. In that user's run, as root may write anything.
TEST(DataFolder, ALockFileThatOnlyReadsIsLockedAllTheSame) {
  TestUser alice;
  ASSERT_TRUE(alice.made()) << alice.whyNot();
  TemporaryDataFolder scratch;
  scratch.write(crt::lockFileName, "");
  // Without further options this replaces the mode, leaving 0444 with no write bit for anyone.
  std::filesystem::permissions(scratch.at(crt::lockFileName), std::filesystem::perms::others_read |
                                                                  std::filesystem::perms::group_read |
                                                                  std::filesystem::perms::owner_read);
  ASSERT_TRUE(alice.own(scratch.path()));
  using State = crt::DataFolderLock::State;
  // The result tells which step went wrong: 1 when the first lock wasn't held, 2 when the second
  // wasn't turned away, 0 when both behaved.
  int result = runAs(alice, [] {
    crt::DataFolderLock first;
    if (first.state() != State::held) return 1;
    crt::DataFolderLock second;
    return second.state() == State::heldElsewhere ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
  // Taking the lock must not widen the mode of a file that was already there.
  EXPECT_EQ(scratch.mode(crt::lockFileName), 0444u);
}

}  // namespace
