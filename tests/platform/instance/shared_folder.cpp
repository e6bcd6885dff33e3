/*
 * Prepares the surroundings in which a test shares its windows, and offers helpers to look at the
 * result. The folder's path travels in environment variables, which the peer inherits when it is
 * started. Messages reach a test by two routes: posted ones are taken from the queue with
 * nextPosted or takePosted, and those handed to a window procedure are gathered in delivered. The
 * procedure is static and finds its test through running, so it serves one test at a time.
 */
#include "shared_folder.h"

#include "platform/window/window_system.h"
#include "tests/support/descriptors.h"
#include "tests/support/spawn_lists.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

SharedWindowTest* SharedWindowTest::running = nullptr;

void SharedWindowTest::SetUp() {
  resetWindowSystem();
  running = this;
  // mkdtemp writes the unique name over the X's, so this must be an array it can change. It makes
  // the folder with mode 0700, which a runtime folder needs to be accepted.
  char pattern[] = "/tmp/tervalo-instance-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder = pattern;
  useFolder(folder);
  // Where a refused folder's stand-in is looked for.
  setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
  for (LPCWSTR name : {programClass, platformClass}) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &SharedWindowTest::procedure;
    windowClass.lpszClassName = name;
    // The program registers its classes with its instance; the platform registers its own without.
    windowClass.hInstance = name == programClass ? reinterpret_cast<HINSTANCE>(0x400000) : nullptr;
    ASSERT_NE(RegisterClassW(&windowClass), 0);
  }
}

void SharedWindowTest::TearDown() {
  resetWindowSystem();
  // Cleared only after the reset, because procedure uses the pointer without a check.
  running = nullptr;
  // A test may have changed the folder's mode, and remove_all needs to list and enter it.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(folder);
}

LRESULT SharedWindowTest::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  running->delivered.push_back(MSG{window, message, wParam, lParam, 0, POINT{}});
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND SharedWindowTest::createWindow(LPCWSTR className, LPCWSTR windowTitle) {
  HWND window = CreateWindowExW(0, className, windowTitle, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(window, nullptr);
  return window;
}

void SharedWindowTest::useFolder(const std::string& path) { setenv("TERVALO_RUNTIME_DIR", path.c_str(), 1); }

// Blocks the calling thread until the peer has ended. The result is -1 when the peer can't be
// started or is ended by a signal, which matches none of its exit codes.
int SharedWindowTest::runPeer(const std::string& className, const std::string& windowTitle) {
  std::vector<std::string> arguments{INSTANCE_PEER, className, windowTitle};
  pid_t peer = -1;
  if (posix_spawn(&peer, INSTANCE_PEER, nullptr, nullptr, nullTerminated(arguments).data(), environ) != 0) return -1;
  int status = 0;
  waitpid(peer, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> SharedWindowTest::folderEntries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

std::optional<MSG> SharedWindowTest::nextPosted() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message != WM_PAINT) return message;
    DispatchMessageW(&message);
  }
  return std::nullopt;
}

// May return fewer than count when the time runs out, so callers check the size before they index
// the result.
std::vector<MSG> SharedWindowTest::takePosted(std::size_t count) {
  // The listener posts from its own thread; the limit only ends a test that would hang.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<MSG> taken;
  while (taken.size() < count && std::chrono::steady_clock::now() < deadline) {
    if (auto message = nextPosted())
      taken.push_back(*message);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return taken;
}

bool SharedWindowTest::closedByListener(int connection) { return closedByPeer(connection, std::chrono::seconds(30)); }
