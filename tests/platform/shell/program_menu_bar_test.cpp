// The program's own menu bar resource, read by the shell.
#include "menu_bar_for.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/api.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace {

// Adds no behaviour, so what the test sees comes from the window system and the shell alone.
LRESULT quietProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(ProgramMenuBarTest, OptionsOpensTheOptionsPopupWithTheModeSubmenu) {
  // The window system and shell are global state and this test has no fixture, so it resets both
  // itself, here and again at the end.
  resetWindowSystem();
  resetShell();
  HINSTANCE module = loadEmbeddedResources();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = quietProcedure;
  windowClass.lpszClassName = u"Main";
  RegisterClassW(&windowClass);
  SHInitExtraControls();
  HWND window = CreateWindowExW(0, u"Main", u"Tervalo", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, module, nullptr);
  HWND bar = menuBarFor(window, module, IDR_MENUBAR);
  ASSERT_NE(bar, nullptr);

  ScreenSnapshot snapshot;
  // The snapshot is a copy taken at this moment; it must be filled again after the button press to
  // show the opened popup.
  describeShell(snapshot);
  ASSERT_TRUE(snapshot.menuBar);
  ASSERT_EQ(snapshot.menuBar->items.size(), 2u);
  EXPECT_EQ(snapshot.menuBar->items[0].text, u"Minimize");
  EXPECT_EQ(snapshot.menuBar->items[0].id, UINT{IDM_MINIMIZE});
  EXPECT_EQ(snapshot.menuBar->items[1].text, u"Options");
  EXPECT_TRUE(snapshot.menuBar->items[1].popup);

  // Button 1 is Options, the entry marked as a popup above; pressing it is what opens the menu
  // read next.
  ASSERT_TRUE(pressMenuBarButton(bar, 1));
  describeShell(snapshot);
  ASSERT_EQ(snapshot.openMenus.size(), 1u);
  std::vector<std::u16string> texts;
  // Separators become "-" so that one comparison covers both the texts and the grouping.
  for (const MenuItemSnapshot& item : snapshot.openMenus[0].items) texts.push_back(item.separator ? u"-" : item.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Help", u"-", u"Auto response list", u"Reject list", u"Delay time",
                                                u"Mode", u"-", u"Exit"}));
  // Positions count separators too: Help 0, separator 1, the two lists 2 and 3, Delay time 4, Mode
  // 5.
  HMENU mode = GetSubMenu(openPopupMenus()[0].menu, 5);
  EXPECT_EQ(GetMenuItemID(mode, 0), UINT{IDM_MODE_AUTO});
  EXPECT_EQ(GetMenuItemID(mode, 1), UINT{IDM_MODE_SILENT});
  resetShell();
  resetWindowSystem();
}

}  // namespace
