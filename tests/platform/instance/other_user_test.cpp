// A process of another user can neither find the program's windows nor reach them.

#include "shared_folder.h"

#include "platform/instance/remote_request.h"
#include "platform/instance/runtime_folder.h"
#include "platform/instance/unix_socket.h"
#include "tests/support/descriptors.h"
#include "tests/support/test_users.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t NOBODY = 65534;

class OtherUserTest : public SharedWindowTest {
protected:
  void SetUp() override {
    ASSERT_EQ(geteuid(), 0u) << "running a child as another user needs root; run the tests as root, as CI does";
    SharedWindowTest::SetUp();
  }
};

// The peer is opened here and run by its descriptor: the other user may not be able
// to reach it by its path (a build under a folder only its owner can enter).
TEST_F(OtherUserTest, CannotFindTheWindow) {
  createWindow();
  std::string binary = INSTANCE_PEER;
  int peer = open(binary.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(peer, 0);
  char* argv[] = {binary.data(), const_cast<char*>("PeerWindow"), const_cast<char*>(title), nullptr};
  EXPECT_EQ(runAs(NOBODY, NOBODY,
                  [&] {
                    fexecve(peer, argv, environ);
                    return 101;
                  }),
            PEER_NOT_FOUND);
  close(peer);
}

// Even with the folder and socket opened up to everyone, the listener turns the stranger away.
TEST_F(OtherUserTest, ConnectionIsRefusedByItsCredentials) {
  createWindow();
  std::string path = *sharePath(folder, u"peerwindow", u"Tervalo test");
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(chmod(path.c_str(), 0777), 0);
  sockaddr_un address = *socketAddress(path);
  RemoteRequest show;

  int result = runAs(NOBODY, NOBODY, [&] {
    int connection = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 10;
    // The listener may have closed it already.
    if (send(connection, &show, sizeof show, MSG_NOSIGNAL) != ssize_t(sizeof show)) return errno == EPIPE ? 0 : 11;
    return closedByPeer(connection, std::chrono::seconds(10)) ? 0 : 12;
  });
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  EXPECT_EQ(result, 0) << "connected, then closed unread";
  EXPECT_FALSE(nextPosted());
}

}  // namespace
