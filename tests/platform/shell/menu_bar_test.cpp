/*
 * Follows a menu bar from its resource bytes to the commands it sends. The template tests feed
 * hand-made words to parseMenuBarTemplate, with no window involved. The others get a window and
 * its bar from windowWithMenuBar, act by taps, soft keys or direct calls, and then look at the
 * messages in delivered, the open popups and the described shell. Since creating windows delivers
 * messages too, tests that count commands clear delivered just before they act.
 */
#include "platform/base/virtual_keys.h"
#include "platform/shell/menu_bar_template.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/popup_menus.h"
#include "platform/window/input.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

#include <array>

namespace {

// Writes the low byte first, the order the parser reads: 0xFFFE becomes FE FF.
std::vector<BYTE> wordsToBytes(std::initializer_list<WORD> words) {
  std::vector<BYTE> bytes;
  for (WORD word : words) {
    bytes.push_back(static_cast<BYTE>(word & 0xFF));
    bytes.push_back(static_cast<BYTE>(word >> 8));
  }
  return bytes;
}

TEST(MenuBarTemplateTest, ReadsEachFieldOfEachButton) {
  // Two header words, the menu id and the button count, then seven words for each button: image,
  // command, state, style, label, reserved, submenu. Two buttons make 2 + 2 * 7 = 16 words.
  auto bytes = wordsToBytes({102, 2, 0xFFFE, 40000, 4, 0x10, 103, 0, 0xFFFF, 7, 40001, 0, 0x18, 104, 9, 0});
  auto bar = parseMenuBarTemplate(bytes);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->menuId, 102);
  ASSERT_EQ(bar->buttons.size(), 2u);
  const MenuBarButton& first = bar->buttons[0];
  // The image is read as a signed word: 0xFFFE is -2, the value of I_IMAGENONE.
  EXPECT_EQ(first.image, I_IMAGENONE);
  EXPECT_EQ(first.command, 40000);
  EXPECT_TRUE(first.enabled());
  EXPECT_EQ(first.style, TBSTYLE_AUTOSIZE);
  EXPECT_EQ(first.labelId, 103);
  // Submenu 0xFFFF means no popup, whereas 0 is a real index, the first popup. That is why the
  // second button, with submenu 0, opens a menu.
  EXPECT_FALSE(first.opensMenu());
  const MenuBarButton& second = bar->buttons[1];
  EXPECT_EQ(second.image, 7);
  EXPECT_FALSE(second.enabled());
  EXPECT_EQ(second.reserved, 9);
  EXPECT_EQ(second.submenu, 0);
  EXPECT_TRUE(second.opensMenu());
}

TEST(MenuBarTemplateTest, RejectsBytesShorterThanTheHeaderAnnounces) {
  EXPECT_FALSE(parseMenuBarTemplate(wordsToBytes({102})));
  // One button is announced but only six of its seven words follow. The single word in the case
  // above lacks even the count, while a count of zero is a valid, empty bar.
  EXPECT_FALSE(parseMenuBarTemplate(wordsToBytes({102, 1, 0xFFFE, 40000, 4, 0x10, 103, 0})));
  auto empty = parseMenuBarTemplate(wordsToBytes({102, 0}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->buttons.empty());
}

class MenuBarTest : public ShellTest {};

TEST_F(MenuBarTest, BarStandsAtTheBottomWithLabelledButtons) {
  HWND bar = nullptr;
  windowWithMenuBar(&bar);
  ASSERT_NE(bar, nullptr);
  RECT rect{};
  GetWindowRect(bar, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 480);
  EXPECT_EQ(rect.bottom, 640);
  EXPECT_EQ(rect.bottom - rect.top, MENU_BAR_HEIGHT);
  ScreenSnapshot snapshot;
  describeShell(snapshot);
  ASSERT_TRUE(snapshot.menuBar);
  ASSERT_EQ(snapshot.menuBar->items.size(), 2u);
  EXPECT_EQ(snapshot.menuBar->items[0].text, u"Minimize");
  EXPECT_EQ(snapshot.menuBar->items[1].text, u"Options");
  EXPECT_TRUE(snapshot.menuBar->items[1].popup);
  // The buttons touch, leaving no gap between them where a tap would miss both.
  EXPECT_EQ(snapshot.menuBar->items[0].rect.right, snapshot.menuBar->items[1].rect.left);
}

TEST_F(MenuBarTest, PlainButtonSendsItsCommandToTheWindow) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  delivered.clear();
  tapCentre(menuBarButtonRect(bar, 0));
  auto commands = deliveredOf(window, WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  // Compares the whole wParam rather than its low word, so the notification code in the high word
  // is checked as well.
  EXPECT_EQ(commands[0].wParam, WPARAM{CMD_LEFT});
  EXPECT_TRUE(openPopupMenus().empty());
}

TEST_F(MenuBarTest, DropDownButtonOpensItsPopupAboveTheBarAndSendsNoCommand) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  delivered.clear();
  tapCentre(menuBarButtonRect(bar, 1));
  EXPECT_TRUE(deliveredOf(window, WM_COMMAND).empty());
  // The owner hears of the popup once, before any choice is made, which gives a program its chance
  // to adjust the items.
  ASSERT_EQ(deliveredOf(window, WM_INITMENUPOPUP).size(), 1u);
  ASSERT_EQ(openPopupMenus().size(), 1u);
  EXPECT_EQ(GetMenuItemCount(openPopupMenus()[0].menu), 5) << "the first popup's items, not the popup itself";
  RECT popup{}, button = menuBarButtonRect(bar, 1);
  GetWindowRect(openPopupMenus()[0].window, &popup);
  EXPECT_EQ(popup.bottom, button.top);
  tapCentre(menuBarButtonRect(bar, 1));
  EXPECT_TRUE(openPopupMenus().empty()) << "a second tap closes it";
}

TEST_F(MenuBarTest, BarShowsWhileItsWindowIsActive) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  SHACTIVATEINFO info{};
  info.cbSize = PLATFORM_SHACTIVATEINFO_SIZE;
  // Deactivation hides the bar and clears fActive; activation undoes both. The same record is
  // passed each time, as the call writes the state into it.
  EXPECT_TRUE(SHHandleWMActivate(window, MAKEWPARAM(WA_INACTIVE, 0), 0, &info, 0));
  EXPECT_FALSE(IsWindowVisible(bar));
  EXPECT_EQ(info.fActive, 0u);
  ScreenSnapshot snapshot;
  describeShell(snapshot);
  EXPECT_FALSE(snapshot.menuBar);
  EXPECT_TRUE(SHHandleWMActivate(window, MAKEWPARAM(WA_ACTIVE, 0), 0, &info, 0));
  EXPECT_TRUE(IsWindowVisible(bar));
  EXPECT_EQ(info.fActive, 1u);
  // A record of the wrong size is refused with FALSE, even for an activation that would otherwise
  // succeed.
  info.cbSize = 5;
  EXPECT_FALSE(SHHandleWMActivate(window, MAKEWPARAM(WA_ACTIVE, 0), 0, &info, 0));
}

// While a modal dialog disables the window, neither taps nor soft keys reach its bar.
TEST_F(MenuBarTest, ADisabledWindowsBarOpensNothing) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  EnableWindow(window, FALSE);
  delivered.clear();
  EXPECT_FALSE(pressMenuBarButton(bar, 1));
  tapCentre(menuBarButtonRect(bar, 0));
  tapCentre(menuBarButtonRect(bar, 1));
  press(VK_F1);
  press(VK_F2);
  EXPECT_TRUE(openPopupMenus().empty());
  EXPECT_TRUE(deliveredOf(window, WM_COMMAND).empty());
  EXPECT_TRUE(deliveredOf(window, WM_INITMENUPOPUP).empty());
  EnableWindow(window, TRUE);
  // The same press works once the window is enabled again, so the refusals above came from the
  // disabled state and not from a bar that never worked.
  EXPECT_TRUE(pressMenuBarButton(bar, 1));
  EXPECT_EQ(openPopupMenus().size(), 1u);
}

TEST_F(MenuBarTest, BadRecordsAndResourcesMakeNoBar) {
  SHInitExtraControls();
  HWND window = createWindow(u"Main");
  struct Case {
    const char* what;
    DWORD size;
    UINT resource;
  };
  for (const Case& c : {Case{"unknown size", 20, IDR_BAR}, Case{"missing resource", PLATFORM_SHMENUBARINFO_SIZE, 555},
                        Case{"truncated resource", PLATFORM_SHMENUBARINFO_SIZE, IDR_BAR_TRUNCATED},
                        Case{"missing menu", PLATFORM_SHMENUBARINFO_SIZE, IDR_BAR_MISSING_MENU}}) {
    SHMENUBARINFO info{};
    info.cbSize = c.size;
    info.hwndParent = window;
    info.nToolBarId = c.resource;
    info.hInstRes = module;
    // Filled with a valid handle beforehand, so that a call which clears the field can be told
    // from one that leaves it alone.
    info.hwndMB = window;
    EXPECT_FALSE(SHCreateMenuBar(&info)) << c.what;
    // A record of unknown size is not written to, so the handle stays. With the right size the
    // field is cleared to null on failure, whether the resource is missing, is cut short or names
    // a missing menu.
    EXPECT_EQ(info.hwndMB, c.size == 20 ? window : nullptr) << c.what;
  }
  EXPECT_EQ(visibleMenuBar(), nullptr);
}

TEST_F(MenuBarTest, DestroyingTheWindowTakesItsBarAlong) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  DestroyWindow(window);
  EXPECT_FALSE(IsWindow(bar));
  // With its bar gone the work area reaches the bottom of the 640-pixel screen again.
  EXPECT_EQ(workArea().bottom, 640) << "no bar left to make room for";
}

}  // namespace

namespace {

class SoftKeyTest : public ShellTest {};

TEST_F(SoftKeyTest, SoftKeysPressTheShownBarsButtonsWhateverHasTheFocus) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  // A focused child would normally receive the keys. VK_F1 must press the left button all the
  // same, and the child must not see the key.
  HWND focused = createWindow(u"Child", WS_VISIBLE | WS_CHILD, window, 4);
  SetFocus(focused);
  delivered.clear();
  press(VK_F1);
  auto commands = deliveredOf(window, WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, WPARAM{CMD_LEFT});
  EXPECT_TRUE(deliveredOf(focused, WM_KEYDOWN).empty());

  press(VK_F2);
  EXPECT_EQ(openPopupMenus().size(), 1u);
  // The key that opened the popup closes it again, and the focus stays with the child throughout.
  press(VK_F2);
  EXPECT_TRUE(openPopupMenus().empty()) << "a soft key closes the open menu";
  EXPECT_EQ(GetFocus(), focused);
}

TEST_F(SoftKeyTest, SoftKeysDoNothingWithoutAShownBarOrWithAModifierHeld) {
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  // Control is held down across the press, so F1 counts as an ordinary key and goes to the window.
  queueKeyDown(VK_CONTROL, 0);
  press(VK_F1);
  queueKeyUp(VK_CONTROL);
  pumpWithoutWaiting();
  EXPECT_EQ(deliveredOf(window, WM_KEYDOWN).size(), 2u) << "Ctrl and the key itself reach the window";
  // Hides only the bar; its window stays as it was. F1 then has no shown button to press and sends
  // no command.
  ShowWindow(bar, SW_HIDE);
  delivered.clear();
  press(VK_F1);
  EXPECT_TRUE(deliveredOf(window, WM_COMMAND).empty());
}

}  // namespace
