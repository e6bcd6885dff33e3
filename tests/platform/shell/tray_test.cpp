/*
 * Drives the notification icons through Shell_NotifyIcon and checks the results from several
 * sides: the listener's reports, the stored list, the icons' rectangles, the snapshot and the
 * callback messages a tap brings to the owning window. Each test starts with one window and no
 * icons. The fixture's listener gathers changes, so a test can compare the calls it made with
 * those that took effect.
 */
#include "platform/resources/icons.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

namespace {

// Lies above WM_USER, so it cannot be mistaken for one of the system's own window messages in the
// delivered list.
constexpr UINT kCallback = 3025;

class TrayTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = createWindow(u"Main");
    // The lambda holds a pointer to the fixture, so the listener must not run after the fixture is
    // gone.
    setTrayListener([this](const TrayChange& change) { changes.push_back(change); });
  }

  // A complete, valid record. Tests that need a bad or partial one change a single field of the
  // result, so that field alone explains the outcome.
  NOTIFYICONDATA record(UINT id, WORD icon) {
    NOTIFYICONDATA data{};
    data.cbSize = PLATFORM_NOTIFYICONDATA_SIZE;
    data.hWnd = window;
    data.uID = id;
    data.uFlags = NIF_MESSAGE | NIF_ICON;
    data.uCallbackMessage = kCallback;
    data.hIcon = LoadIconW(module, MAKEINTRESOURCEW(icon));
    return data;
  }
  // The icon is passed for NIM_DELETE too, though there the window and the id are what pick the
  // entry.
  BOOL notify(DWORD message, UINT id, WORD icon) {
    NOTIFYICONDATA data = record(id, icon);
    return Shell_NotifyIcon(message, &data);
  }

  HWND window = nullptr;
  std::vector<TrayChange> changes;
};

TEST_F(TrayTest, AddModifyDeleteAreReportedWithTheIconResource) {
  EXPECT_TRUE(notify(NIM_ADD, 5000, IDI_TRAY_A));
  EXPECT_FALSE(notify(NIM_ADD, 5000, IDI_TRAY_A)) << "already there";
  EXPECT_TRUE(notify(NIM_MODIFY, 5000, IDI_TRAY_B));
  ASSERT_EQ(trayIcons().size(), 1u);
  EXPECT_EQ(trayIcons()[0].icon, LoadIconW(module, MAKEINTRESOURCEW(IDI_TRAY_B)));
  EXPECT_TRUE(notify(NIM_DELETE, 5000, IDI_TRAY_A));
  EXPECT_FALSE(notify(NIM_DELETE, 5000, IDI_TRAY_A));
  // Modifying does not add: with the icon gone, the call fails and the list stays empty.
  EXPECT_FALSE(notify(NIM_MODIFY, 5000, IDI_TRAY_A));
  EXPECT_TRUE(trayIcons().empty());
  // Six calls were made and three succeeded. The refused ones, a second add and a delete and a
  // modify of an absent icon, must not reach the listener.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].operation, NIM_ADD);
  EXPECT_EQ(changes[0].iconResourceId, IDI_TRAY_A);
  EXPECT_EQ(changes[1].operation, NIM_MODIFY);
  EXPECT_EQ(changes[1].iconResourceId, IDI_TRAY_B);
  EXPECT_EQ(changes[2].operation, NIM_DELETE);
  EXPECT_EQ(changes[2].id, 5000u);
}

TEST_F(TrayTest, RecordsOfUnknownSizeOrWithoutAWindowAreRefused) {
  NOTIFYICONDATA data = record(1, IDI_TRAY_A);
  // The rest of the record is valid, so the refusal can come from the size alone.
  data.cbSize = 88;
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
  // The full structure size is accepted as well as PLATFORM_NOTIFYICONDATA_SIZE, which record()
  // uses.
  data.cbSize = sizeof(NOTIFYICONDATA);
  EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
  // A new id is used because 1 is now taken. Otherwise the add could be refused as a duplicate and
  // would prove nothing about the missing window.
  data = record(2, IDI_TRAY_A);
  data.hWnd = nullptr;
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, nullptr));
}

TEST_F(TrayTest, IconsKeepTheirOrderAtTheTopBarsRightEnd) {
  notify(NIM_ADD, 1, IDI_TRAY_A);
  notify(NIM_ADD, 2, IDI_TRAY_B);
  RECT first = trayIconRect(0), second = trayIconRect(1);
  // The last icon added touches the right edge of the 480 wide screen and the earlier one sits
  // directly to its left. Adding an icon therefore moves the older ones, and a rectangle must be
  // asked for after the last add.
  EXPECT_EQ(second.right, 480);
  EXPECT_EQ(first.right, second.left);
  EXPECT_EQ(first.top, 0);
  EXPECT_EQ(first.bottom, TOP_BAR_HEIGHT);
  ScreenSnapshot snapshot;
  describeShell(snapshot);
  ASSERT_EQ(snapshot.tray.size(), 2u);
  EXPECT_EQ(snapshot.tray[0].id, 1u);
  EXPECT_EQ(snapshot.tray[1].id, 2u);
  EXPECT_EQ(snapshot.tray[1].rect.left, second.left);
}

TEST_F(TrayTest, TapOnAnIconPostsItsCallbackWithTheIdAndTheButton) {
  notify(NIM_ADD, 5000, IDI_TRAY_A);
  // The second icon has another id, so the test can tell which icon a message came from.
  notify(NIM_ADD, 7, IDI_TRAY_A);
  SetForegroundWindow(window);  // comes to the top, but stays below the shell's bars
  delivered.clear();
  tapCentre(trayIconRect(0));
  auto posted = deliveredOf(window, kCallback);
  // One tap gives two messages, for the press and the release. Both use the callback number; the
  // icon's id is in wParam and the mouse message in lParam.
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].wParam, 5000u);
  EXPECT_EQ(posted[0].lParam, LPARAM{WM_LBUTTONDOWN});
  EXPECT_EQ(posted[1].lParam, LPARAM{WM_LBUTTONUP});
  delivered.clear();
  tap(100, 10);
  EXPECT_TRUE(deliveredOf(window, kCallback).empty()) << "the top bar away from the icons";
  EXPECT_TRUE(deliveredOf(window, WM_LBUTTONDOWN).empty()) << "the top bar lies over the window";
  // tapTrayIcon takes a position in the list, not an id: 1 is the icon with id 7. The messages are
  // posted, so they arrive once the queue is pumped.
  EXPECT_TRUE(tapTrayIcon(1));
  pumpWithoutWaiting();
  ASSERT_FALSE(deliveredOf(window, kCallback).empty());
  EXPECT_EQ(deliveredOf(window, kCallback)[0].wParam, 7u);
  // With two icons the positions are 0 and 1, so 2 is out of range and reported as a failure.
  EXPECT_FALSE(tapTrayIcon(2));
}

TEST_F(TrayTest, AnIconWithoutACallbackPostsNothingAndOneWhoseWindowIsGoneLeaves) {
  NOTIFYICONDATA data = record(1, IDI_TRAY_A);
  // The callback number from record() is still in the structure, but without NIF_MESSAGE it does
  // not count.
  data.uFlags = NIF_ICON;
  Shell_NotifyIcon(NIM_ADD, &data);
  delivered.clear();
  tapTrayIcon(0);
  pumpWithoutWaiting();
  EXPECT_TRUE(deliveredOf(window, kCallback).empty());
  // No NIM_DELETE is sent: destroying the owning window is enough to take its icon off the list.
  DestroyWindow(window);
  EXPECT_TRUE(trayIcons().empty());
}

}  // namespace
