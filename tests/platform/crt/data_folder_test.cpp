/*
 * Checks how the data folder is chosen, how paths are resolved against it, and how it is prepared
 * on disk. The chosen folder is state shared by the whole process, and so is the environment, so
 * the fixture clears the variables first and restores them afterwards.
 */
#include "platform/crt/data_folder.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets environment variables for one test and puts them back after it.
class Environment : public testing::Test {
protected:
  void SetUp() override {
    for (const char* name : names) {
      const char* value = std::getenv(name);
      // The flag tells a variable that was unset from one set to an empty value, which TearDown
      // has to restore differently. The entries keep the order of `names`, as TearDown pairs them
      // by index.
      saved.emplace_back(value ? value : "", value != nullptr);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(names); ++i) {
      if (saved[i].second) setenv(names[i], saved[i].first.c_str(), 1);
      else unsetenv(names[i]);
    }
  }
  static constexpr const char* names[] = {"TERVALO_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  std::vector<std::pair<std::string, bool>> saved;
};

TEST_F(Environment, FolderComesFromTheEnvironmentUnlessSet) {
  // Each step adds a source that outranks the earlier ones: HOME, XDG_DATA_HOME, TERVALO_DATA_DIR,
  // then setDataFolder. The lower ones stay set, so a wrong order shows.
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(crt::dataFolder(), "/home/u/.local/share/tervalo");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(crt::dataFolder(), "/xdg/tervalo");
  setenv("TERVALO_DATA_DIR", "/data", 1);
  EXPECT_EQ(crt::dataFolder(), "/data");
  crt::setDataFolder("/chosen");
  EXPECT_EQ(crt::dataFolder(), "/chosen");
  EXPECT_EQ(crt::resolveDataPath("Documents and Settings/x"), "/chosen/Documents and Settings/x");
  EXPECT_EQ(crt::resolveDataPath("/etc/x"), "/etc/x");
  crt::setDataFolder("");
  EXPECT_EQ(crt::dataFolder(), "/data");
}

TEST(DataFolder, PreparingMakesPrivateFoldersAlsoAboveIt) {
  TemporaryDataFolder scratch;
  // Two levels deep, so preparing has to make "a" before "a/b".
  crt::setDataFolder(scratch.at("a/b"));
  EXPECT_TRUE(crt::prepareDataFolder());
  EXPECT_EQ(scratch.mode("a/b"), 0700u);
  EXPECT_EQ(scratch.mode("a/b/Documents and Settings"), 0700u);
  EXPECT_TRUE(crt::prepareDataFolder()) << "again, with the folders there";

  scratch.write("file", "");
  crt::setDataFolder(scratch.at("file"));
  EXPECT_FALSE(crt::prepareDataFolder()) << "a file where the folder should be";
}

}  // namespace
