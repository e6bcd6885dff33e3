// Each command of the main window, as the menu, the menu bar or an accelerator gives it.

#include "app/state/app_state.h"
#include "app/win_main.h"
#include "platform/dialogs/api.h"
#include "platform/phone/key_event_log.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

#include <optional>

namespace {

using CommandTableTest = AppFixture;

// The dialog each command opens, told apart by its caption and a control of its
// template, and how the user ends it.
TEST_F(CommandTableTest, DialogCommandsRunTheirTemplatesOverTheMainWindow) {
  struct Row {
    WORD command;
    std::optional<std::u16string> caption;  // none where the dialog can't be read
    int control;
    NumberList* list;  // the list the dialog shows, for the list commands
    int endWith;       // the button the user taps
  };
  ASSERT_TRUE(startInstance(instance));
  const Row rows[] = {
      {IDM_ABOUT, u"About Tervalo", IDC_ABOUT_VERSION, nullptr, 0},
      {IDM_DELAY, u"Delay time [ms]", IDC_DELAY_FIELD, nullptr, IDC_DELAY_CANCEL},
      {IDM_ACCEPT_LIST, std::nullopt, IDC_LIST_BOX, &app->acceptList, IDC_LIST_OK},
      {IDM_HELP, u"", IDC_HELP_TEXT, nullptr, IDC_HELP_CLOSE},
      {IDM_REJECT_LIST, std::nullopt, IDC_LIST_BOX, &app->rejectList, IDC_LIST_OK},
      {IDM_EXIT, u"Close application", IDNO, nullptr, IDNO},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    HWND opened = nullptr;
    runCommand(row.command, {[&](HWND dialog) {
                 opened = dialog;
                 if (row.caption) {
                   EXPECT_EQ(textOf(dialog), *row.caption);
                 }
                 EXPECT_NE(GetDlgItem(dialog, row.control), nullptr);
                 EXPECT_EQ(GetParent(dialog), app->mainWindow);
                 EXPECT_FALSE(IsWindowEnabled(app->mainWindow)) << "modal over the main window";
                 if (row.list) {
                   EXPECT_EQ(app->currentList, row.list);
                 }
                 if (row.endWith) {
                   tap(GetDlgItem(dialog, row.endWith));
                 } else {  // the OK button in the caption
                   PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                 }
               }});
    EXPECT_FALSE(IsWindow(opened));
    EXPECT_TRUE(IsWindow(app->mainWindow));
    EXPECT_TRUE(IsWindowEnabled(app->mainWindow));
  }
}

TEST_F(CommandTableTest, OtherCommandsOpenNothing) {
  startShown();
  ASSERT_FALSE(IsIconic(app->mainWindow));

  struct Row {
    WORD command;
    ResponseMode mode;
    bool minimised;
  };
  const Row rows[] = {
      {IDM_OPTIONS, ResponseMode::AutoResponse, false},   {12345, ResponseMode::AutoResponse, false},
      {IDM_MODE_SILENT, ResponseMode::Silent, false},     {IDM_OPTIONS, ResponseMode::Silent, false},
      {IDM_MODE_AUTO, ResponseMode::AutoResponse, false}, {IDM_MINIMIZE, ResponseMode::AutoResponse, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    std::size_t changes = trayChanges.size();
    runCommand(row.command);
    EXPECT_EQ(app->responseMode, row.mode);
    EXPECT_EQ(IsIconic(app->mainWindow) != FALSE, row.minimised);
    EXPECT_TRUE(IsWindowVisible(app->mainWindow));
    bool modeCommand = row.command == IDM_MODE_AUTO || row.command == IDM_MODE_SILENT;
    EXPECT_EQ(trayChanges.size(), changes + (modeCommand ? 1 : 0));
  }
}

TEST_F(CommandTableTest, TrayTapShowsTheWindowOtherTrayEventsDoNothing) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = app->mainWindow;
  ASSERT_TRUE(IsIconic(window));
  SendMessageW(window, 3025, 5000, WM_LBUTTONUP);
  SendMessageW(window, 3025, 5001, WM_LBUTTONDOWN);
  EXPECT_TRUE(IsIconic(window));
  SendMessageW(window, 3025, 5000, WM_LBUTTONDOWN);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_TRUE(IsWindowVisible(app->mainPanel));
}

// The dialogs' own loops deliver the phone's messages to the disabled main window.
TEST_F(CommandTableTest, CallsAreAnsweredWhileADialogIsOpen) {
  app->acceptList.add(u"501234567");
  app->acceptList.delayMs = 300;
  startShown();
  startKeyEventLog();
  runCommand(IDM_HELP, {[&](HWND) { ring(u"501234567"); },
                        [&](HWND dialog) {
                          EXPECT_EQ(keyEventLog().size(), 4u) << "answered";
                          EXPECT_EQ(textOf(app->callerNumberLine), u"501234567");
                          tap(GetDlgItem(dialog, IDC_HELP_CLOSE));
                        }});
}

}  // namespace
