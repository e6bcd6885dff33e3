/*
 * Checks in which order the two lists read and write their files, and what a record built without
 * saved data holds. The order is seen by a file system that notes each event and passes the call
 * on, so the record must be both built and torn down while it is installed.
 */
#include "tests/app/app_fixture.h"
#include "tests/support/failing_file_system.h"

#include <string>
#include <vector>

namespace {

// The machine's file system, noting which list files are read and which replaced.
class RecordingFileSystem : public crt::FailingFileSystem {
public:
  std::vector<std::string> events;

  int openAt(int folder, const std::string& name, crt::OpenFor use) override {
    // Only an open for update counts as a load. Saves are noted in renameAt, by the name the
    // finished file receives.
    if (use == crt::OpenFor::update) events.push_back("load " + name);
    return FailingFileSystem::openAt(folder, name, use);
  }
  bool renameAt(int folder, const std::string& from, const std::string& to) override {
    events.push_back("save " + to);
    return FailingFileSystem::renameAt(folder, from, to);
  }
};

using TeardownTest = AppFixture;

TEST_F(TeardownTest, ListsLoadAcceptFirstAndSaveRejectFirst) {
  // The fixture's own record goes first, so that its saving is not recorded.
  tearDownRecord();
  RecordingFileSystem files;
  crt::installFileSystem(&files);
  buildRecord();
  tearDownRecord();
  // Uninstalled before `files` goes out of scope.
  crt::installFileSystem(nullptr);

  EXPECT_EQ(files.events,
            (std::vector<std::string>{"load 01Acceptdata.txt", "load 01Acceptdelay.txt", "load 02Rejectdata.txt",
                                      "load 02Rejectdelay.txt", "save 02Rejectdata.txt", "save 02Rejectdelay.txt",
                                      "save 01Acceptdata.txt", "save 01Acceptdelay.txt"}));
}

TEST_F(TeardownTest, FreshStartHasEmptyListsAndTheDefaultDelay) {
  EXPECT_EQ(app->acceptList.count(), 0u);
  EXPECT_EQ(app->rejectList.count(), 0u);
  EXPECT_EQ(app->acceptList.delayMs, 1000);
  EXPECT_EQ(app->responseMode, ResponseMode::AutoResponse);
  EXPECT_EQ(app->acceptList.getTitle(), u"Tervalo list");
  EXPECT_EQ(app->rejectList.getTitle(), u"Rejected list");
}

}  // namespace
