// Stand-ins for another process's window, as FindWindowW hands them out.

#include "host_peer.h"
#include "shared_folder.h"

#include "platform/instance/remote_request.h"
#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"
#include "platform/window/messages.h"
#include "platform/window/window_system.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Sets the lowest bit of the handle. SetForegroundWindow takes the marked handle for the same
// window, and the bit reaches the host as wParam of WM_BRING_FORWARD_REQUEST: 1 for a marked
// handle, 0 for a plain one.
HWND withOwnedWindows(HWND window) { return reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | 1); }

// Builds a line as instance_peer --host prints it, in decimal with single spaces: WM_SHOWWINDOW,
// which is 24, with 1 and 2 gives "24 1 2".
std::string line(UINT message, WPARAM wParam, LPARAM lParam) {
  return std::to_string(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam);
}

TEST_F(SharedWindowTest, StandInPassesOnTheWhitelistAndLivesAsLongAsTheWindow) {
  HostPeer host("HostWindow", "Host title");
  ASSERT_TRUE(host.ready());
  HWND proxy = FindWindowW(u"HostWindow", u"Host title");
  ASSERT_NE(proxy, nullptr);
  EXPECT_TRUE(IsWindow(proxy));
  EXPECT_EQ(FindWindowW(u"hostwindow", u"Host title"), proxy) << "one stand-in for the window";
  EXPECT_EQ(FindWindowW(u"HostWindow", nullptr), nullptr) << "another process's windows by class and title only";

  // These refusals are checked again below: host.posted(2) is compared with an exact list, so a
  // WM_CLOSE that slipped through would take the first place in it and fail the test.
  EXPECT_FALSE(PostMessageW(proxy, WM_CLOSE, 0, 0));
  EXPECT_EQ(SendMessageW(proxy, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(DestroyWindow(proxy));
  EXPECT_EQ(GetParent(proxy), nullptr);
  RECT rect{};
  EXPECT_FALSE(GetWindowRect(proxy, &rect));

  EXPECT_TRUE(PostMessageW(proxy, WM_SHOWWINDOW, 1, 2));
  EXPECT_TRUE(SetForegroundWindow(withOwnedWindows(proxy)));
  EXPECT_EQ(host.posted(2),
            (std::vector<std::string>{line(WM_SHOWWINDOW, 1, 2), line(WM_BRING_FORWARD_REQUEST, 1, 0)}));

  // Only this process is reset. The host still runs and listens, so the same lookup finds its
  // window again.
  resetWindowSystem();
  EXPECT_FALSE(IsWindow(proxy)) << "a reset forgets the stand-ins";
  proxy = FindWindowW(u"HostWindow", u"Host title");
  EXPECT_TRUE(IsWindow(proxy));

  // The host returns from main without destroying its window, so the empty folder below shows that
  // the end of the process is enough to remove the socket.
  EXPECT_EQ(host.finish(), PEER_DONE);
  EXPECT_FALSE(IsWindow(proxy)) << "the window went with its process";
  EXPECT_FALSE(PostMessageW(proxy, WM_SHOWWINDOW, 0, 0));
  EXPECT_EQ(FindWindowW(u"HostWindow", u"Host title"), nullptr);
  EXPECT_TRUE(folderEntries().empty()) << "the process took its socket with it";
}

// The host closes the stand-in's silent connection; the stand-in connects anew
// when it is used, and its requests are still taken.
TEST_F(SharedWindowTest, AStandInOutlivesItsSilentConnection) {
  HostPeer host("HostWindow", "Host title");
  ASSERT_TRUE(host.ready());
  HWND proxy = FindWindowW(u"HostWindow", u"Host title");
  ASSERT_NE(proxy, nullptr);
  // Accepted after the stand-in's, so closed no sooner.
  int later = connectTo(*sharePath(folder, u"hostwindow", u"Host title"), REMOTE_REPLY_WAIT);
  ASSERT_GE(later, 0);
  EXPECT_TRUE(closedByListener(later));
  close(later);
  EXPECT_TRUE(IsWindow(proxy));
  EXPECT_TRUE(PostMessageW(proxy, WM_SHOWWINDOW, 3, 4));
  EXPECT_TRUE(SetForegroundWindow(proxy));
  EXPECT_EQ(host.posted(2),
            (std::vector<std::string>{line(WM_SHOWWINDOW, 3, 4), line(WM_BRING_FORWARD_REQUEST, 0, 0)}));
  EXPECT_EQ(host.finish(), PEER_DONE);
}

// A socket at the window's place that takes connections but never answers: the
// requests fail, after a while, rather than pass for taken.
TEST_F(SharedWindowTest, AWindowThatNeverAnswersTakesNoRequest) {
  // No accept is ever called on this socket. The kernel completes connections to a listening
  // socket by itself, so the lookup succeeds, and the missing reply is noticed only when a request
  // is sent.
  int silent = newSocket();
  auto address = socketAddress(*sharePath(folder, u"silentwindow", u"Silent"));
  ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  HWND proxy = FindWindowW(u"SilentWindow", u"Silent");
  ASSERT_NE(proxy, nullptr) << "found: its connection waits to be accepted";
  EXPECT_FALSE(PostMessageW(proxy, WM_SHOWWINDOW, 0, 0));
  EXPECT_FALSE(IsWindow(proxy)) << "given up";
  close(silent);
}

}  // namespace
