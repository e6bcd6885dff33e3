// The shell's part of the screen snapshots the window system publishes.
#include "platform/resources/icons.h"
#include "platform/screen/snapshot_contributors.h"
#include "platform/shell/menu_bar_window.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

namespace {

class ShellSnapshotTest : public ShellTest {};

TEST_F(ShellSnapshotTest, SnapshotsCarryTheTrayTheMenuBarAndTheOpenMenu) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  NOTIFYICONDATA data{};
  data.cbSize = PLATFORM_NOTIFYICONDATA_SIZE;
  data.hWnd = window;
  data.uID = 5000;
  // With NIF_ICON alone the record names a picture but no callback message, which is enough for
  // the icon to appear in the snapshot.
  data.uFlags = NIF_ICON;
  data.hIcon = LoadIconW(module, MAKEINTRESOURCEW(IDI_TRAY_A));
  Shell_NotifyIcon(NIM_ADD, &data);
  pressMenuBarButton(bar, 1);
  // Button 1 has opened the first menu. A snapshot is built just to learn where its item 3 lies on
  // the screen, and a tap on the middle of that opens the submenu. at() throws if the menu or the
  // item is absent.
  tapCentre(buildSnapshot().openMenus.at(0).items.at(3).rect);

  // Built anew, because the snapshot used for the tap was taken before the submenu opened.
  ScreenSnapshot snapshot = buildSnapshot();
  EXPECT_EQ(snapshot.title, u"Main");
  ASSERT_EQ(snapshot.tray.size(), 1u);
  EXPECT_EQ(snapshot.tray[0].id, 5000u);
  EXPECT_EQ(snapshot.tray[0].image, data.hIcon->image) << "the icon's own pixels, shared";
  ASSERT_TRUE(snapshot.menuBar);
  EXPECT_EQ(snapshot.menuBar->rect.top, 640 - MENU_BAR_HEIGHT);
  // The parent menu stays open and comes first, followed by its submenu. The item that opened the
  // submenu stays highlighted.
  ASSERT_EQ(snapshot.openMenus.size(), 2u);
  const MenuSnapshot& options = snapshot.openMenus[0];
  ASSERT_EQ(options.items.size(), 5u);
  EXPECT_TRUE(options.items[1].separator);
  EXPECT_TRUE(options.items[2].grayed);
  EXPECT_TRUE(options.items[3].popup);
  EXPECT_TRUE(options.items[3].highlighted);
  const MenuSnapshot& mode = snapshot.openMenus[1];
  ASSERT_EQ(mode.items.size(), 2u);
  EXPECT_EQ(mode.items[0].text, u"Auto response");
  EXPECT_TRUE(mode.items[0].checked);
  EXPECT_FALSE(mode.items[1].checked);
  // The submenu opens level with the item it belongs to: its first item has the same top edge.
  EXPECT_EQ(mode.items[0].rect.top, options.items[3].rect.top);
  // The top bar, the menu bar and the menus are windows as well, but they must not be listed here
  // a second time.
  ASSERT_EQ(snapshot.windows.size(), 1u) << "the shell's windows are shown by its records";
  EXPECT_EQ(snapshot.windows[0].handle, window);
}

}  // namespace
