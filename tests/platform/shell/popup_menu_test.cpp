/*
 * Drives an open popup menu with taps and keys and checks which levels stay open and what the
 * owner is sent. The fixture's open() shows the `options` popup. openPopupMenus() then lists the
 * open levels, outermost first, and itemRect turns a level and a position into a place to tap.
 * Picked commands are read back from the messages recorded in `delivered`. An item's rectangle has
 * to be fetched while its level is open, since at() throws for a missing one.
 */
#include "platform/base/virtual_keys.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/popup_menus.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

namespace {

class PopupMenuTest : public ShellTest {
protected:
  // The records are cleared last, so the messages from creating the owner do not count in the
  // tests.
  void SetUp() override {
    ShellTest::SetUp();
    SHInitExtraControls();
    owner = createWindow(u"Owner");
    menu = LoadMenuW(module, MAKEINTRESOURCEW(IDM_BAR_MENU));
    options = GetSubMenu(menu, 0);
    delivered.clear();
  }
  // Open popups show `options`, so they are closed before the menu that owns it is destroyed.
  void TearDown() override {
    closePopupMenus();
    DestroyMenu(menu);
    ShellTest::TearDown();
  }

  // The point is the popup's lower left corner: its left edge comes to 10 and its bottom to 500,
  // so it extends upward.
  void open() { ASSERT_TRUE(openPopupMenu(options, owner, 10, 500, 0)); }
  // Starts from the window's actual position, since a popup can be placed elsewhere than asked to
  // fit the work area.
  RECT itemRect(std::size_t level, int position) const {
    const OpenMenu& open = openPopupMenus().at(level);
    RECT window{};
    GetWindowRect(open.window, &window);
    return menuItemRect(open.menu, position, POINT{window.left, window.top});
  }
  std::vector<WORD> commands() const {
    std::vector<WORD> ids;
    for (const Delivered& d : deliveredOf(owner, WM_COMMAND)) ids.push_back(LOWORD(d.wParam));
    return ids;
  }

  HWND owner = nullptr;
  HMENU menu = nullptr;
  HMENU options = nullptr;
};

TEST_F(PopupMenuTest, OwnerPreparesThePopupBeforeItOpens) {
  // Starts out true, so the test also fails when the owner is never asked.
  bool openWhenAsked = true;
  react = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_INITMENUPOPUP) {
      // No level may be open yet when the owner is asked, so that its changes to the menu are in
      // place before the popup shows.
      openWhenAsked = !openPopupMenus().empty();
      CheckMenuItem(reinterpret_cast<HMENU>(wParam), CMD_EXIT, MF_BYCOMMAND | MF_CHECKED);
    }
    return std::nullopt;
  };
  open();
  auto init = deliveredOf(owner, WM_INITMENUPOPUP);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HMENU>(init[0].wParam), options);
  EXPECT_FALSE(openWhenAsked);
  ASSERT_EQ(openPopupMenus().size(), 1u);
  RECT rect{};
  GetWindowRect(openPopupMenus()[0].window, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.bottom, 500);
  EXPECT_TRUE(IsWindowVisible(openPopupMenus()[0].window));
  EXPECT_EQ(GetForegroundWindow(), owner) << "the menu never takes activation";
  EXPECT_EQ(GetMenuState(options, CMD_EXIT, MF_BYCOMMAND), MF_CHECKED);
}

TEST_F(PopupMenuTest, TapOnACommandClosesTheMenuThenPostsItsId) {
  open();
  tapCentre(itemRect(0, 4));
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_EQ(commands(), std::vector<WORD>{CMD_EXIT});
  // The menu must let go of the mouse when it closes, or later taps would still go to it.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PopupMenuTest, SeparatorsAndGreyedItemsAreNotPicked) {
  open();
  // Position 1 is the separator and position 2 the greyed item. Neither tap closes the menu.
  tapCentre(itemRect(0, 1));
  tapCentre(itemRect(0, 2));
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(openPopupMenus().size(), 1u);
}

TEST_F(PopupMenuTest, TapOnAPopupItemOpensItsSubmenuWhoseItemsCanBePicked) {
  open();
  // Drops the WM_INITMENUPOPUP of the outer popup, so the single one counted below belongs to the
  // submenu.
  delivered.clear();
  tapCentre(itemRect(0, 3));
  ASSERT_EQ(openPopupMenus().size(), 2u);
  auto init = deliveredOf(owner, WM_INITMENUPOPUP);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HMENU>(init[0].wParam), GetSubMenu(options, 3));
  // The low word of lParam is the position of the opening item in its parent menu.
  EXPECT_EQ(LOWORD(static_cast<WPARAM>(init[0].lParam)), 3);
  RECT parentItem = itemRect(0, 3);
  RECT first = itemRect(1, 0);
  EXPECT_EQ(first.top, parentItem.top);
  // Either side is accepted, as the room on the screen decides which one is used.
  EXPECT_TRUE(first.left >= parentItem.right || first.right <= parentItem.left) << "beside its item";
  tapCentre(itemRect(1, 1));
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_EQ(commands(), std::vector<WORD>{CMD_SILENT});
}

TEST_F(PopupMenuTest, TapOutsideClosesWithoutACommandAndReachesNoWindow) {
  open();
  tap(470, 100);
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_TRUE(commands().empty());
  // The menu swallows the tap that closes it, so the owner does not also react to it.
  EXPECT_TRUE(deliveredOf(owner, WM_LBUTTONDOWN).empty());
}

TEST_F(PopupMenuTest, KeysMoveOverItemsSkippingSeparatorsAndOpenSubmenus) {
  HWND focused = createWindow(u"Focused", WS_VISIBLE | WS_CHILD, owner, 5);
  SetFocus(focused);
  open();
  // Nothing is highlighted at first, so Down goes to 0, and then past the separator to 2. That
  // item is greyed: it can be highlighted although it cannot be picked.
  press(VK_DOWN);
  EXPECT_EQ(openPopupMenus()[0].highlighted, 0);
  press(VK_DOWN);
  EXPECT_EQ(openPopupMenus()[0].highlighted, 2) << "the separator is skipped";
  press(VK_UP);
  press(VK_UP);
  EXPECT_EQ(openPopupMenus()[0].highlighted, 4) << "wraps to the last item";
  // From 4 up to 3, the item with the submenu, which Right opens with its first item highlighted.
  press(VK_UP);
  press(VK_RIGHT);
  ASSERT_EQ(openPopupMenus().size(), 2u);
  EXPECT_EQ(openPopupMenus()[1].highlighted, 0);
  press(VK_LEFT);
  EXPECT_EQ(openPopupMenus().size(), 1u);
  // Left closed the submenu but kept item 3 highlighted, so Return opens it again instead of
  // sending a command. Down then moves from 0 to 1, the silent mode.
  press(VK_RETURN);
  ASSERT_EQ(openPopupMenus().size(), 2u);
  press(VK_DOWN);
  press(VK_RETURN);
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_EQ(commands(), std::vector<WORD>{CMD_SILENT});
  EXPECT_EQ(GetFocus(), focused) << "the focus comes back";
}

TEST_F(PopupMenuTest, EscapeClosesOneLevelAtATime) {
  open();
  tapCentre(itemRect(0, 3));
  press(VK_ESCAPE);
  EXPECT_EQ(openPopupMenus().size(), 1u);
  press(VK_ESCAPE);
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_TRUE(commands().empty());
}

TEST_F(PopupMenuTest, StaysWithinTheWorkArea) {
  // Only 10 pixels are left to the right of 470 on a screen 480 wide, so the popup has to be moved
  // left to fit.
  ASSERT_TRUE(openPopupMenu(options, owner, 470, 630, 0));
  RECT rect{};
  GetWindowRect(openPopupMenus()[0].window, &rect);
  RECT area = workArea();
  EXPECT_LE(rect.right, area.right);
  EXPECT_LE(rect.bottom, area.bottom);
  EXPECT_GE(rect.left, area.left);
}

TEST_F(PopupMenuTest, DestroyingTheOwnerClosesTheMenu) {
  open();
  // Teardown closes popups again after this, so closing with none open has to be harmless.
  DestroyWindow(owner);
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
