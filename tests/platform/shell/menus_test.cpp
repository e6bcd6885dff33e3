/*
 * Checks menu handles in two ways: by reading and changing a menu loaded from the embedded test
 * resource, and by building popups by hand. The fixture loads a new menu for each test and
 * destroys it afterwards, so a check mark or greyed item set in one test does not reach the next.
 * Items are addressed by command id or by zero-based position, and several checks depend on which
 * of the two is used.
 */
#include "platform/shell/menus.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/shell/shell_test_ids.h"

#include <gtest/gtest.h>

namespace {

class MenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The loaded menu is only an outer shell with one entry; the items under test sit in the popup
    // at position 0.
    menu = LoadMenuW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDM_BAR_MENU));
    ASSERT_NE(menu, nullptr);
    options = GetSubMenu(menu, 0);
    ASSERT_NE(options, nullptr);
  }
  // Destroying the outer menu also frees its submenus, so `options` needs no call of its own.
  void TearDown() override { DestroyMenu(menu); }

  HMENU menu = nullptr;
  HMENU options = nullptr;
};

TEST_F(MenuTest, LoadsItemsSeparatorsAndSubmenusFromTheResource) {
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  ASSERT_EQ(GetMenuItemCount(options), 5);
  EXPECT_EQ(GetMenuItemID(options, 0), UINT{CMD_HELP});
  EXPECT_EQ(GetMenuState(options, 1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(options, CMD_GREYED, MF_BYCOMMAND), MF_GRAYED);
  // For an item that opens a submenu the high byte holds the submenu's item count, so two modes
  // give 2 << 8 on top of MF_POPUP.
  EXPECT_EQ(GetMenuState(options, 3, MF_BYPOSITION), MF_POPUP | (2u << 8));
  EXPECT_EQ(GetMenuItemID(options, 3), MENU_ITEM_NOT_FOUND);
  HMENU mode = GetSubMenu(options, 3);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(GetMenuState(mode, CMD_AUTO, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetSubMenu(options, 9), nullptr);
  EXPECT_EQ(LoadMenuW(loadEmbeddedResources(), MAKEINTRESOURCEW(999)), nullptr);
}

TEST_F(MenuTest, CheckMenuItemByCommandReachesSubmenusAndReturnsThePreviousState) {
  // The program's mode switch: it checks one mode and unchecks the other from the outermost menu.
  EXPECT_EQ(CheckMenuItem(menu, CMD_AUTO, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  // The return value is the state before the call: the first check reports unchecked, the repeat
  // on the next line reports checked.
  EXPECT_EQ(CheckMenuItem(menu, CMD_SILENT, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(menu, CMD_SILENT, MF_BYCOMMAND | MF_CHECKED), MF_CHECKED);
  HMENU mode = GetSubMenu(options, 3);
  EXPECT_EQ(GetMenuState(mode, CMD_AUTO, MF_BYCOMMAND), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(mode, CMD_SILENT, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, 12345, MF_BYCOMMAND | MF_CHECKED), MENU_ITEM_NOT_FOUND);
  EXPECT_EQ(CheckMenuItem(options, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(options, CMD_HELP, MF_BYCOMMAND), MF_CHECKED);
}

TEST_F(MenuTest, EnableMenuItemChangesOnlyTheEnabledState) {
  // Checked first so that greying the item can be shown to leave the check mark in place.
  CheckMenuItem(options, CMD_EXIT, MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(options, CMD_EXIT, MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(options, CMD_EXIT, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(options, CMD_GREYED, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(GetMenuState(options, CMD_GREYED, MF_BYCOMMAND), MF_ENABLED);
}

TEST(MenuBuildingTest, AppendMenuBuildsPopupsThatTheParentOwns) {
  HMENU popup = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  EXPECT_TRUE(AppendMenuW(sub, MF_STRING | MF_CHECKED, 7, u"Seven"));
  EXPECT_TRUE(AppendMenuW(popup, MF_STRING, 1, u"One"));
  EXPECT_TRUE(AppendMenuW(popup, MF_SEPARATOR, 0, nullptr));
  EXPECT_TRUE(AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"More"));
  // A popup inserted into itself would make a cycle, so the call fails and the count below stays
  // at 3.
  EXPECT_FALSE(AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Itself"));
  EXPECT_EQ(GetMenuItemCount(popup), 3);
  EXPECT_EQ(GetSubMenu(popup, 2), sub);
  EXPECT_EQ(GetMenuState(popup, 7, MF_BYCOMMAND), MF_CHECKED);
  // `sub` was handed over by the MF_POPUP append, so destroying the parent ends both handles.
  EXPECT_TRUE(DestroyMenu(popup));
  EXPECT_FALSE(IsMenu(popup));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_FALSE(DestroyMenu(popup));
}

}  // namespace
