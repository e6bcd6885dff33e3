// The address book source where the session offers no address book service:
// the store is not registered, and the opening waits at most its bound.

#include "contacts/contact_directory.h"
#include "device/contacts/eds_contact_source.h"
#include "platform/contacts/com.h"
#include "tests/support/eds_session.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// A socket that takes connections and never says a word, like a hung bus.
class SilentBus {
public:
  explicit SilentBus(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd_, 4), 0);
  }
  ~SilentBus() { close(fd_); }
  SilentBus(const SilentBus&) = delete;
  SilentBus& operator=(const SilentBus&) = delete;

private:
  int fd_;
};

// The result of opening the store over a new address book source, and how long it took.
HRESULT openStore(std::chrono::milliseconds& took) {
  EdsContactSource source;
  ContactSource* previous = installContactSource(&source);
  auto start = std::chrono::steady_clock::now();
  HRESULT result;
  {
    ContactDirectory directory;
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    result = directory.openResult;
  }
  CoUninitialize();
  installContactSource(previous);
  return result;
}

}  // namespace

// In one process, in this order: the bus library keeps the bus it last tried
// to reach, so the one that never answers comes last.
TEST(EdsAbsence, WithoutTheServiceTheStoreIsNotRegisteredWithinTheBound) {
  EdsSession bare(false);
  ASSERT_TRUE(bare.failure().empty()) << bare.failure();
  const char* bareBusVariable = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_NE(bareBusVariable, nullptr);
  std::string bareBus = bareBusVariable;
  SilentBus silent(bare.folder() + "/silent");
  struct Case {
    const char* what;
    const char* address;  // null: none
    std::chrono::milliseconds atMost;
  };
  const std::string silentAddress = "unix:path=" + bare.folder() + "/silent";
  // Loose on purpose, for a loaded machine: quicker than the wait shows that no
  // wait was made; a few waits show the wait is bounded, far under the bus's own 25 s.
  const auto wait = EdsContactSource::registryWait;
  const Case cases[] = {
      {"no session bus", nullptr, wait},
      {"a bus without the registry service", bareBus.c_str(), wait},
      {"a bus that never answers", silentAddress.c_str(), wait * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.address)
      setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1);
    else
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::chrono::milliseconds took{};
    EXPECT_EQ(openStore(took), REGDB_E_CLASSNOTREG);
    EXPECT_LT(took, c.atMost);
  }
}
