// Windows of the program found, shown and brought forward by another process of the same user.

#include "shared_folder.h"

#include "tests/support/descriptors.h"
#include "tests/support/test_users.h"

#include "platform/instance/remote_request.h"
#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"
#include "platform/window/messages.h"
#include "platform/window/window_system.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// The class name is given in lower case, the form in which it enters the path; the title keeps its
// case.
std::string socketPath(const std::string& folder) { return *sharePath(folder, u"peerwindow", u"Tervalo test"); }

TEST_F(SharedWindowTest, AnotherProcessShowsTheWindowAndBringsItForward) {
  HWND window = createWindow();
  // Minimized first, so that the IsIconic check below shows that the request also restores the
  // window.
  ShowWindow(window, SW_MINIMIZE);
  // This thread is blocked until the peer exits, and the peer succeeds only if its requests were
  // taken. The answers therefore can't depend on this thread dispatching messages.
  ASSERT_EQ(runPeer("PeerWindow", title), PEER_DONE);

  auto posted = takePosted(2);
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].hwnd, window);
  EXPECT_EQ(posted[0].message, WM_SHOWWINDOW);
  EXPECT_EQ(posted[0].wParam, 7u);
  EXPECT_EQ(posted[0].lParam, 9);
  EXPECT_EQ(posted[1].hwnd, window);
  EXPECT_EQ(posted[1].message, WM_BRING_FORWARD_REQUEST);

  // Drops what creating and minimizing the window delivered, so the loop below sees only what this
  // dispatch causes.
  delivered.clear();
  DispatchMessageW(&posted[1]);
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_FALSE(IsIconic(window));
  for (const MSG& message : delivered) EXPECT_NE(message.message, WM_BRING_FORWARD_REQUEST) << "no procedure sees it";
  EXPECT_FALSE(nextPosted()) << "the peer's WM_CLOSE was not passed on";
}

TEST_F(SharedWindowTest, OnlyTheSameClassAndTitleAreFound) {
  createWindow();
  createWindow(platformClass, u"Platform window");
  struct Case {
    const char* className;
    const char* windowTitle;
    int result;
  };
  const Case cases[] = {
      {"PeerWindow", title, PEER_DONE},
      {"PEERWINDOW", title, PEER_DONE},  // class names ignore case
      {"PeerWindow", "tervalo test", PEER_NOT_FOUND},
      {"PeerWindow", "Tervalo", PEER_NOT_FOUND},
      {"OtherWindow", title, PEER_NOT_FOUND},
      {"PlatformWindow", "Platform window", PEER_NOT_FOUND},  // the platform's classes are not shared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " / " + c.windowTitle);
    EXPECT_EQ(runPeer(c.className, c.windowTitle), c.result);
  }
  // Two windows exist but only the program's has a socket, so the platform's window was never
  // offered at all.
  EXPECT_EQ(folderEntries().size(), 1u);
}

TEST_F(SharedWindowTest, SocketFollowsTheTitleAndGoesWithTheWindow) {
  HWND window = createWindow();
  SetWindowTextW(window, u"Renamed");
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_NOT_FOUND);
  EXPECT_EQ(runPeer("PeerWindow", "Renamed"), PEER_DONE);
  // Still one entry: the socket under the old title went when the one under the new title came.
  EXPECT_EQ(folderEntries().size(), 1u);

  DestroyWindow(window);
  EXPECT_TRUE(folderEntries().empty());
  EXPECT_EQ(runPeer("PeerWindow", "Renamed"), PEER_NOT_FOUND);

  createWindow();
  createWindow(programClass, u"Second");
  EXPECT_EQ(folderEntries().size(), 2u);
  resetWindowSystem();
  EXPECT_TRUE(folderEntries().empty()) << "a reset leaves nothing behind";
}

TEST_F(SharedWindowTest, SocketOfAProcessThatEndedIsReplaced) {
  int left = newSocket();
  auto address = socketAddress(socketPath(folder));
  // bind creates the socket's file, and closing the descriptor does not remove it. As listen was
  // never called, nobody answers there, and the new window may take the path over.
  ASSERT_EQ(bind(left, reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
  close(left);  // the file stays, as after a crash

  createWindow();
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_DONE);
}

TEST_F(SharedWindowTest, LiveSocketOrOtherFileAtThePathIsLeftAlone) {
  { std::ofstream(socketPath(folder)) << "not a socket"; }
  // The window is created all the same; it just can't be shared while another file holds its path.
  createWindow();
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_NOT_FOUND);
  EXPECT_TRUE(std::filesystem::is_regular_file(socketPath(folder)));
  std::filesystem::remove(socketPath(folder));

  int live = newSocket();
  auto address = socketAddress(socketPath(folder));
  ASSERT_EQ(bind(live, reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
  // Listening is what sets this socket apart from the abandoned one in the test before, which was
  // bound and then closed.
  ASSERT_EQ(listen(live, 1), 0);
  struct stat before {
  }, after{};
  ASSERT_EQ(lstat(socketPath(folder).c_str(), &before), 0);
  // Both steps could harm the foreign socket: creating the window might replace it, and destroying
  // the window might remove it as if it were the window's own.
  HWND second = createWindow();
  DestroyWindow(second);
  ASSERT_EQ(lstat(socketPath(folder).c_str(), &after), 0) << "the live listener keeps its socket";
  // A replacement would have the same path, so the inode number is compared to tell that it is
  // still the same file.
  EXPECT_EQ(after.st_ino, before.st_ino);
  close(live);
}

// A folder that is not a folder of ours with mode 0700 (one another user made
// first, say) is passed over for "tervalo" in the cache folder, and a note says
// which and why; the user's other processes meet there all the same.
TEST_F(SharedWindowTest, AFolderNotOursAndPrivateGivesWayToTheCacheFolder) {
  TestUser mallory;
  ASSERT_TRUE(mallory.made()) << mallory.whyNot();
  std::string open = folder + "/open", link = folder + "/link", foreign = folder + "/foreign", file = folder + "/file";
  std::string standIn = folder + "/cache/tervalo";
  ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
  ASSERT_EQ(chmod(open.c_str(), 0755), 0);  // whatever the umask
  ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
  ASSERT_TRUE(mallory.own(foreign));
  // The link leads to the foreign folder, yet the expected reason is "it is a link": the path
  // itself is judged before the owner of what it leads to.
  ASSERT_EQ(symlink(foreign.c_str(), link.c_str()), 0);
  { std::ofstream(file) << ""; }
  struct Case {
    std::string path;
    const char* why;
  };
  const Case cases[] = {{open, "its mode is 0755, not 0700"},
                        {foreign, "it belongs to another user"},
                        {link, "it is a link"},
                        {file, "it is not a folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    useFolder(c.path);
    // Called directly to read the path and the note. The window created below goes through the
    // choice on its own, and so does the peer in its process.
    SharedWindowFolder chosen = chooseSharedWindowFolder();
    EXPECT_EQ(chosen.path, standIn);
    EXPECT_EQ(chosen.note,
              "warning: the runtime folder " + c.path + " is not used (" + c.why + "); " + standIn + " instead");
    HWND window = createWindow();
    EXPECT_EQ(runPeer("PeerWindow", title), PEER_DONE) << "the peer meets it in the stand-in";
    DestroyWindow(window);
  }
  // Neither refused folder was written to, although each was the setting while a window was
  // created.
  EXPECT_TRUE(std::filesystem::is_empty(open));
  EXPECT_TRUE(std::filesystem::is_empty(foreign));
  EXPECT_EQ(std::filesystem::status(standIn).permissions(), std::filesystem::perms::owner_all);

  std::filesystem::remove_all(standIn);
  { std::ofstream(standIn) << ""; }
  useFolder(open);
  SharedWindowFolder chosen = chooseSharedWindowFolder();
  EXPECT_EQ(chosen.path, std::nullopt);
  EXPECT_EQ(chosen.note, "warning: the runtime folder " + open + " is not used (its mode is 0755, not 0700), nor is " +
                             standIn + " (it is not a folder): a start on another data folder will not find this one");
  createWindow();
  EXPECT_TRUE(std::filesystem::is_empty(open)) << "nothing shared";

  // A path that doesn't exist yet is no reason to fall back: the folder is made with mode 0700 and
  // no note is written.
  useFolder(folder + "/made");
  EXPECT_EQ(chooseSharedWindowFolder().note, "");
  createWindow();
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_DONE) << "a missing folder is made";
  EXPECT_EQ(std::filesystem::status(folder + "/made").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(SharedWindowTest, EmptySettingKeepsWindowsToTheProcess) {
  useFolder("");
  createWindow();
  // Set back before the peer starts, since the peer inherits the setting and would otherwise find
  // nothing for a reason of its own. The window stays unshared, as the setting was empty when it
  // was created.
  useFolder(folder);
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_NOT_FOUND);
  EXPECT_TRUE(folderEntries().empty());
}

TEST_F(SharedWindowTest, RequestsOutsideTheWhitelistCloseTheConnection) {
  HWND window = createWindow();
  // Each bad request differs from a default one in a single respect, so a refusal can be put down
  // to that alone.
  RemoteRequest wrongMagic;
  wrongMagic.magic = 0x12345678;
  RemoteRequest unknownKind;
  unknownKind.kind = static_cast<RemoteRequestKind>(0x0010);  // as if WM_CLOSE
  struct Case {
    const char* name;
    RemoteRequest request;
    std::size_t size;
  };
  const Case cases[] = {{"wrong magic", wrongMagic, sizeof wrongMagic},
                        {"unknown kind", unknownKind, sizeof unknownKind},
                        {"short", RemoteRequest{}, sizeof(RemoteRequest) - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int connection = connectTo(socketPath(folder), REMOTE_REPLY_WAIT);
    ASSERT_GE(connection, 0);
    char packet[sizeof(RemoteRequest) + 8] = {};
    std::memcpy(packet, &c.request, sizeof c.request);
    // The sockets keep packet boundaries, so c.size decides what the listener receives at once:
    // the short case is a sound request that lacks its last byte.
    ASSERT_EQ(send(connection, packet, c.size, 0), ssize_t(c.size));
    EXPECT_TRUE(closedByListener(connection));
    close(connection);
    // Looked at only after the connection was closed. By then the listener is done with the
    // packet, so a message from it would already be in the queue.
    EXPECT_FALSE(nextPosted());
  }
  // The counterpart to the refusals: a default request with only wParam set is taken, and its kind
  // is ShowWindow, as the reply confirms.
  int connection = connectTo(socketPath(folder), REMOTE_REPLY_WAIT);
  RemoteRequest show;
  show.wParam = 1;
  ASSERT_EQ(send(connection, &show, sizeof show, 0), ssize_t(sizeof show));
  auto posted = takePosted(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].hwnd, window);
  EXPECT_EQ(posted[0].message, WM_SHOWWINDOW);
  EXPECT_EQ(posted[0].wParam, 1u);
  pollfd watched{connection, POLLIN, 0};
  ASSERT_EQ(poll(&watched, 1, 30000), 1);
  // Filled with values the reply must not have, so the checks below pass only if recv really wrote
  // both fields.
  RemoteReply reply{0, RemoteRequestKind::BringForward};
  EXPECT_EQ(recv(connection, &reply, sizeof reply, 0), ssize_t(sizeof reply)) << "each request is answered";
  EXPECT_EQ(reply.magic, REMOTE_REPLY_MAGIC);
  EXPECT_EQ(reply.kind, RemoteRequestKind::ShowWindow);
  close(connection);
}

// Silent connections can't fill the listener: there is no cap on them, and each is
// closed once it has sent nothing for a while, so that a second start always gets
// through. A thousand of them (the process may need a higher descriptor limit).
TEST_F(SharedWindowTest, SilentConnectionsAreClosedAndKeepNoOneOut) {
  // The listener runs in this same process, so each connection takes two descriptors, one at
  // either end: 2 x 1000 = 2000, and the other 100 leave room for whatever else is open.
  ASSERT_GE(raiseDescriptorLimit(4096), 2100u) << "a thousand connections need a descriptor limit above 2100 here";
  createWindow();
  std::vector<int> silent;
  for (int i = 0; i < 1000; ++i) {
    int connection = connectTo(socketPath(folder), REMOTE_REPLY_WAIT);
    ASSERT_GE(connection, 0) << i << ": " << std::strerror(errno);
    silent.push_back(connection);
  }
  // The peer runs before any of the thousand is closed on this side, so it has to get through
  // beside them.
  EXPECT_EQ(runPeer("PeerWindow", title), PEER_DONE);
  EXPECT_EQ(takePosted(2).size(), 2u);
  for (int connection : silent) {
    EXPECT_TRUE(closedByListener(connection));
    close(connection);
  }
}

}  // namespace
