#pragma once
// A fresh window system and a private runtime folder of its own for every
// test (with the cache folder in it, where a refused folder's stand-in goes),
// two window classes (one the program's, shared with other processes, one
// registered as the platform registers its own), and a second process to look
// for the windows.

#include "platform/window/api.h"
#include "tests/support/saved_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// instance_peer's exit codes.
inline constexpr int PEER_DONE = 0;
inline constexpr int PEER_NOT_FOUND = 3;

class SharedWindowTest : public ::testing::Test {
protected:
  static constexpr const WCHAR* programClass = u"PeerWindow";
  static constexpr const WCHAR* platformClass = u"PlatformWindow";
  static constexpr const char* title = "Tervalo test";

  void SetUp() override;
  void TearDown() override;

  HWND createWindow(LPCWSTR className = programClass, LPCWSTR windowTitle = u"Tervalo test");
  // Points the shared-window folder somewhere else for the rest of the test.
  void useFolder(const std::string& path);
  // Runs instance_peer to its end; its exit code.
  int runPeer(const std::string& className, const std::string& windowTitle);
  // The names in the folder.
  std::vector<std::string> folderEntries() const;
  // Waits (for a while at most) until `count` messages are posted, and takes them.
  std::vector<MSG> takePosted(std::size_t count);
  // The next posted message, without waiting; paint messages are dispatched on the way.
  std::optional<MSG> nextPosted();
  // True when the listener closed the connection, within a limit that only ends a test that would hang.
  static bool closedByListener(int connection);

  std::string folder;  // private to the test, removed after it
  std::vector<MSG> delivered;

private:
  static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static SharedWindowTest* running;
  static constexpr const char* settingNames[] = {"TERVALO_RUNTIME_DIR", "XDG_CACHE_HOME"};
  SavedEnvironment savedSettings{settingNames};
};
