// The program on a machine it shares with other users, end to end: what another
// user (Mallory) can lay in its way is named and left alone, and the user's own
// runs (Alice's) go on as the user meant. Users are made for each test.

#include "platform/instance/remote_request.h"
#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"
#include "tests/support/descriptors.h"
#include "tests/support/headless_run.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_users.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string lists = "Documents and Settings/";
const std::string leftAlone = ": it is neither read nor written, and its list starts empty";

class OtherUsersTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(mallory.made()) << mallory.whyNot();
    ASSERT_TRUE(alice.made()) << alice.whyNot();
    for (TemporaryDataFolder* folder : {&data, &other}) {
      folder->write(lists + "01Acceptdata.txt", "501234567\n");
      folder->write(lists + "02Rejectdata.txt", "600111222\n");
      // "0100" reads as 100 and is written back as "100": a changed file shows the lists were saved.
      folder->write(lists + "01Acceptdelay.txt", "0100\n");
    }
  }

  // The main window's line of what the screen showed last.
  static std::string mainWindowLine(const std::vector<std::string>& events) {
    auto line = std::find_if(events.rbegin(), events.rend(),
                             [](const std::string& event) { return event.starts_with("window TERVALO #0 "); });
    return line == events.rend() ? "" : *line;
  }

  TestUser mallory, alice;
  TemporaryDataFolder data, other;
};

// A root run on Mallory's data folder: her link at the start is named and left
// alone, and so is the one she lays while the program runs, in place of a list
// file it read; the file they lead to stays as it was.
TEST_F(OtherUsersTest, LinksAnotherUserLaysAreNamedAndTheirTargetsUntouched) {
  ASSERT_TRUE(mallory.own(data.path()));
  data.write("secret", "root only\n");
  fs::permissions(data.at("secret"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::remove(data.at(lists + "01Acceptdata.txt"));
  fs::create_symlink(data.at("secret"), data.at(lists + "01Acceptdata.txt"));
  ASSERT_TRUE(mallory.own(data.at(lists + "01Acceptdata.txt")));

  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  ASSERT_TRUE(program.waitForEvent("tray NIM_ADD icon 177")) << "the lists are loaded";
  fs::remove(data.at(lists + "02Rejectdata.txt"));
  fs::create_symlink(data.at("secret"), data.at(lists + "02Rejectdata.txt"));
  ASSERT_TRUE(mallory.own(data.at(lists + "02Rejectdata.txt")));
  program.send("exit\n");
  int exitStatus = -1;
  auto events = program.finish(exitStatus);
  EXPECT_EQ(exitStatus, 4) << "the reject list could not be saved";
  const std::string laid = "warning: " + data.at(lists + "01Acceptdata.txt") +
                           " is reached through a link, and the folder " + data.path() + " belongs to another user" +
                           leftAlone;
  const std::string planted = "error: cannot save " + data.at(lists + "02Rejectdata.txt") +
                              ": it has become a link, which a save never follows";
  EXPECT_EQ(events,
            (std::vector<std::string>{laid, "tray NIM_ADD icon 177", "tray NIM_DELETE icon 177", planted, "end 0"}));
  EXPECT_EQ(data.read("secret"), "root only\n");
  EXPECT_EQ(data.mode("secret"), 0640u);
  EXPECT_TRUE(fs::is_symlink(data.at(lists + "02Rejectdata.txt")));
  EXPECT_EQ(data.read(lists + "01Acceptdelay.txt"), "100\n") << "the other files as always";
}

// Alice's own run: her links are followed, for reading and saving, and stay; a
// lock file she made read-only is locked all the same; a list file she can't read
// is named at the start, used as empty and never written.
TEST_F(OtherUsersTest, AUsersOwnRunFollowsHerLinksAndTakesHerReadOnlyFiles) {
  fs::create_directory(data.at("mine"));
  fs::permissions(data.at("mine"), fs::perms::owner_all);
  data.write("mine/accept.txt", "501234567\n");
  data.write("mine/delay.txt", "0100\n");
  for (const char* name : {"01Acceptdata.txt", "01Acceptdelay.txt"}) fs::remove(data.at(lists + name));
  fs::create_symlink("../mine/accept.txt", data.at(lists + "01Acceptdata.txt"));
  fs::create_symlink(data.at("mine/delay.txt"), data.at(lists + "01Acceptdelay.txt"));
  data.write("tervalo.lock", "");
  fs::permissions(data.at("tervalo.lock"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(data.at(lists + "02Rejectdata.txt"), fs::perms::none);
  ASSERT_TRUE(alice.own(data.path()));

  HeadlessRun program(data.path(), "", {}, {"HOME=" + data.path()}, &alice);
  program.send("ring 501234567\nwait 200\nhangup\nexit\n");
  int exitStatus = -1;
  auto events = program.finish(exitStatus);
  EXPECT_EQ(exitStatus, 0) << testing::PrintToString(program.errors());
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0],
            "warning: " + data.at(lists + "02Rejectdata.txt") + " cannot be opened (Permission denied)" + leftAlone);
  EXPECT_NE(std::find(events.begin(), events.end(), "answered"), events.end()) << "the list was read through the link";
  EXPECT_EQ(events.back(), "end 0");
  EXPECT_EQ(data.read("mine/delay.txt"), "100\n") << "saved through the link";
  EXPECT_TRUE(fs::is_symlink(data.at(lists + "01Acceptdelay.txt")));
  fs::permissions(data.at(lists + "02Rejectdata.txt"), fs::perms::owner_read);
  EXPECT_EQ(data.read(lists + "02Rejectdata.txt"), "600111222\n");
}

// Mallory made the runtime folder first: the program passes it over for one in
// the cache folder, says so, and two starts on different data folders still meet.
TEST_F(OtherUsersTest, ASquattedRuntimeFolderIsPassedOverAndTold) {
  std::string squatted = data.at("runtime");
  fs::create_directory(squatted);
  fs::permissions(squatted, fs::perms::owner_all);
  ASSERT_TRUE(mallory.own(squatted));
  std::vector<std::string> environment{"XDG_CACHE_HOME=" + data.at("cache")};
  const std::string told = "warning: the runtime folder " + squatted + " is not used (it belongs to another user); " +
                           data.at("cache/tervalo") + " instead";

  HeadlessRun first(data.path(), squatted, {}, environment);
  first.send("ring 700333444\n");
  ASSERT_TRUE(first.waitForEvent("ring 700333444")) << "the first instance is up";
  HeadlessRun second(other.path(), squatted, {}, environment);
  int status = -1;
  EXPECT_EQ(second.finish(status), (std::vector<std::string>{told, "brought the running instance forward", "end 0"}));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(second.errors(), std::vector<std::string>{"tervalo: " + told});
  first.send("giveup\nexit\n");
  EXPECT_EQ(first.finish(status), (std::vector<std::string>{told, "ring 700333444", "gave up", "end 0"}));
  EXPECT_TRUE(fs::is_empty(squatted)) << "nothing of ours in her folder";
}

// A thousand silent connections to the running instance are closed as silent; a
// second thousand hold it while a second start comes, which still gets through and
// shows the window. (The first thousand also let the process grow its table of
// descriptors: on a busy machine the kernel can stall it for seconds doing so.)
TEST_F(OtherUsersTest, SilentConnectionsKeepNoSecondStartOut) {
  // The program inherits it.
  ASSERT_GE(raiseDescriptorLimit(4096), 1100u) << "a thousand connections need a descriptor limit above 1100";
  std::string runtime = data.at("runtime");
  HeadlessRun first(data.path(), runtime);
  first.keepTrayEvents = true;
  ASSERT_TRUE(first.waitForEvent("tray NIM_ADD icon 177")) << "the first instance is up";
  auto connectThousand = [&runtime] {
    std::vector<int> silent;
    for (int i = 0; i < 1000; ++i) {
      int connection = connectTo(*sharePath(runtime, u"tervalo", u"Tervalo"), REMOTE_REPLY_WAIT);
      EXPECT_GE(connection, 0) << i << ": " << std::strerror(errno);
      if (connection >= 0) silent.push_back(connection);
    }
    return silent;
  };
  // Growing the table may stall the listener long on a busy machine: the run's own limit bounds the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (int connection : connectThousand()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    EXPECT_TRUE(closedByPeer(connection, left)) << "closed unanswered";
    close(connection);
  }
  std::vector<int> silent = connectThousand();
  HeadlessRun second(other.path(), runtime);
  int status = -1;
  EXPECT_EQ(second.finish(status), (std::vector<std::string>{"brought the running instance forward", "end 0"}));
  EXPECT_EQ(status, 0);
  for (int connection : silent) close(connection);
  first.send("screen\nexit\n");
  auto events = first.finish(status);
  EXPECT_TRUE(mainWindowLine(events).ends_with(" visible \"Tervalo\"")) << mainWindowLine(events);
}

// Something at the running instance's place takes the connection but never answers:
// the second start says so and ends with status 6, having run nothing of its own.
TEST_F(OtherUsersTest, ARunningInstanceThatDoesNotAnswerIsTold) {
  std::string runtime = data.at("runtime");
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  int mute = newSocket();
  auto address = socketAddress(*sharePath(runtime, u"tervalo", u"Tervalo"));
  ASSERT_EQ(bind(mute, reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
  ASSERT_EQ(listen(mute, 4), 0);
  HeadlessRun second(other.path(), runtime);
  int status = -1;
  EXPECT_EQ(second.finish(status), (std::vector<std::string>{"the running instance did not answer", "end 6"}));
  EXPECT_EQ(status, 6);
  EXPECT_EQ(other.read(lists + "01Acceptdelay.txt"), "0100\n") << "it saved nothing";
  close(mute);
}

}  // namespace
