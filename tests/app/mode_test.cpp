// The two modes: the tray icon, the mode line and the menu's check marks follow each switch.

#include "app/win_main.h"
#include "platform/shell/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

class ModeTest : public AppFixture {
protected:
  // The menu loaded by checkMarks belongs to no window, so nothing else would destroy it. Tests
  // that never asked for the marks have none to destroy.
  void TearDown() override {
    if (menu) DestroyMenu(menu);
    AppFixture::TearDown();
  }

  // The check marks of the Mode submenu as the user sees them when the Options popup opens.
  std::pair<bool, bool> checkMarks() {
    // One menu serves the whole test. Marks from the previous mode are therefore still on it, and
    // the application has to clear the old one as well as set the new one.
    if (!menu) menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MENU));
    HMENU options = GetSubMenu(menu, 0);
    // The application sets the marks when it is told that the popup opens, so this message has to
    // come before the states are read.
    SendMessageW(app->mainWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(options), 0);
    return {(GetMenuState(options, IDM_MODE_AUTO, MF_BYCOMMAND) & MF_CHECKED) != 0,
            (GetMenuState(options, IDM_MODE_SILENT, MF_BYCOMMAND) & MF_CHECKED) != 0};
  }

  HMENU menu = nullptr;
};

TEST_F(ModeTest, EachSwitchChangesIconLineAndCheckMarks) {
  ASSERT_TRUE(startInstance(instance));
  ASSERT_EQ(trayChanges.size(), 1u);
  EXPECT_EQ(trayChanges[0].operation, NIM_ADD);
  EXPECT_EQ(trayChanges[0].id, 5000u);
  EXPECT_EQ(trayChanges[0].iconResourceId, IDI_AUTO_RESPONSE);
  EXPECT_EQ(textOf(app->modeLine), u"Mode: Auto  response");
  EXPECT_EQ(checkMarks(), std::make_pair(true, false));

  struct Row {
    WORD command;
    ResponseMode mode;
    int icon;
    std::u16string line;
    std::pair<bool, bool> checks;
  };
  // Silent comes twice: choosing the mode already in force still updates the icon once and leaves
  // everything else as it was.
  const Row rows[] = {
      {IDM_MODE_SILENT, ResponseMode::Silent, IDI_SILENT, u"Mode: Silent", {false, true}},
      {IDM_MODE_SILENT, ResponseMode::Silent, IDI_SILENT, u"Mode: Silent", {false, true}},
      {IDM_MODE_AUTO, ResponseMode::AutoResponse, IDI_AUTO_RESPONSE, u"Mode: Auto  response", {true, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    // Emptied for each row, so that exactly one change can be demanded of each switch.
    trayChanges.clear();
    runCommand(row.command);
    EXPECT_EQ(app->responseMode, row.mode);
    ASSERT_EQ(trayChanges.size(), 1u);
    EXPECT_EQ(trayChanges[0].operation, NIM_MODIFY);
    EXPECT_EQ(trayChanges[0].window, app->mainWindow);
    EXPECT_EQ(trayChanges[0].iconResourceId, row.icon);
    EXPECT_EQ(textOf(app->modeLine), row.line) << "at once, not at the next periodic refresh";
    EXPECT_EQ(checkMarks(), row.checks);
  }
  // Three updates later there is still the one icon added at start-up, with its callback message
  // intact.
  ASSERT_EQ(trayIcons().size(), 1u);
  EXPECT_EQ(trayIcons()[0].callbackMessage, 3025u);
}

TEST_F(ModeTest, TheTrayIconGoesWithTheWindow) {
  ASSERT_TRUE(startInstance(instance));
  runCommand(IDM_MODE_SILENT);
  // Destroyed directly, without the exit command, so the icon's removal has to come from the
  // window's destruction itself.
  DestroyWindow(app->mainWindow);
  EXPECT_EQ(trayChanges.back().operation, NIM_DELETE);
  EXPECT_TRUE(trayIcons().empty());
}

}  // namespace
