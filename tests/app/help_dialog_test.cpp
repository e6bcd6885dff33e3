// The help dialog: its text, its layout over the main window, its colour and how it ends.

#include "app/info_dialogs.h"
#include "app/win_main.h"
#include "platform/base/virtual_keys.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/rotation.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

// Compared with the program's text character by character, so the wording, the blank lines and the
// \r\n line ends all have to stay the same in both places.
const std::u16string helpText =
    u"Tervalo\r\n\r\n"
    u"Tervalo developers 2026\r\n"
    u"--------------------------------\r\n"
    u"This program is intended\r\n"
    u"for automatic reject or accept\r\n"
    u"incoming connections.\r\n"
    u"--------------------------------\r\n\r\n"
    u"Avaible options:\r\n\r\n"
    u"* Help:\r\n"
    u"This help window.\r\n\r\n"
    u"* Tervalo list:\r\n"
    u"The list of numbers automatic\r\n"
    u"accepted.\r\n\r\n"
    u"* Ignore list:\r\n"
    u"The list of numbers automatic\r\n"
    u"rejected.\r\n\r\n"
    u"* Delay time:\r\n"
    u"Time after device accepted or\r\n"
    u"rejected incoming connection,\r\n"
    u"range 0 - 9999ms (1000 ms = 1 s)\r\n\r\n"
    u"* Silent mode:\r\n"
    u"When silent mode is ON all\r\n"
    u"incoming connections will be\r\n"
    u"rejected, until they are add\r\n"
    u"to tervalo list.\r\n";

std::pair<DWORD, DWORD> selectionOf(HWND edit) {
  DWORD start = 0, end = 0;
  // The edit control writes both positions through the pointers. The message's return value packs
  // them into 16 bits each, so the pointers are the form that holds for any length.
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

HWND helpTextOf(HWND dialog) { return GetDlgItem(dialog, IDC_HELP_TEXT); }
HWND closeButtonOf(HWND dialog) { return GetDlgItem(dialog, IDC_HELP_CLOSE); }

// The arrangement over a main window of `width` x `height` whose top is `top`.
void expectLaidOut(HWND dialog, LONG top, LONG width, LONG height) {
  EXPECT_EQ(placeOf(dialog), (RECT{0, top, width, top + height}));
  // The lowest 40 pixels are kept for the button: the text ends at height - 40 and the button runs
  // from height - 35 to height - 5, which leaves 5 pixels above and below it.
  EXPECT_EQ(placeOf(helpTextOf(dialog), dialog), (RECT{0, 0, width, height - 40}));
  // The button is 60 wide and centred. In a width of 640 its left edge is 640 / 2 - 30 = 290 and
  // its right edge is 350.
  LONG closeLeft = width / 2 - 30;
  EXPECT_EQ(placeOf(closeButtonOf(dialog), dialog), (RECT{closeLeft, height - 35, closeLeft + 60, height - 5}));
  EXPECT_TRUE(IsWindowVisible(helpTextOf(dialog)));
  EXPECT_TRUE(IsWindowVisible(closeButtonOf(dialog)));
}

class HelpDialogTest : public AppFixture {
protected:
  void close(HWND dialog) { tap(closeButtonOf(dialog)); }
};

TEST_F(HelpDialogTest, TextIsBuiltAtStartUpAndShownWhole) {
  ASSERT_TRUE(startInstance(instance));
  // The text already stands in the record before any dialog is opened; the dialog step below then
  // checks that the edit control shows the same text uncut.
  EXPECT_EQ(app->helpText, helpText);
  std::size_t lineStart = 0;
  // Each pass measures the characters between two line ends and steps over the two characters of
  // \r\n. The first line, "Tervalo", ends at 7, so the next starts at 9 and is empty. The text
  // ends with \r\n, so no last line escapes the check. The "range 0 - 9999ms" line uses exactly
  // the 32 characters allowed.
  for (std::size_t end; (end = helpText.find(u"\r\n", lineStart)) != std::u16string::npos; lineStart = end + 2)
    EXPECT_LE(end - lineStart, 32u) << "no line needs wrapping";

  runCommand(IDM_HELP, {[&](HWND dialog) {
               EXPECT_EQ(textOf(helpTextOf(dialog)), helpText);
               EXPECT_EQ(GetFocus(), helpTextOf(dialog));
               close(dialog);
             }});
}

TEST_F(HelpDialogTest, SelectionIsClearedOnceTheDialogIsUp) {
  startShown();
  // The two steps see the dialog at two moments, with the timer firing between them. The first
  // finds the caret behind the last character and the timer still set; the second finds the
  // selection at 0, 0 and the timer gone.
  runCommand(IDM_HELP, {[&](HWND dialog) {
                          // The text went in at the caret; the timer has not run yet.
                          auto length = static_cast<DWORD>(helpText.size());
                          EXPECT_EQ(selectionOf(helpTextOf(dialog)), std::make_pair(length, length));
                          EXPECT_NE(windowSystem().program().timers.find(dialog, IDT_HELP_SELECTION), nullptr);
                        },
                        [&](HWND dialog) {
                          EXPECT_EQ(selectionOf(helpTextOf(dialog)), std::make_pair(DWORD{0}, DWORD{0}));
                          EXPECT_EQ(windowSystem().program().timers.find(dialog, IDT_HELP_SELECTION), nullptr)
                              << "it runs once";
                          close(dialog);
                        }});
}

TEST_F(HelpDialogTest, LaysItselfOverTheMainWindowInPortraitAndLandscape) {
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    // Each orientation needs a program started afresh. The framework has already run SetUp and
    // will run TearDown after the body, so tearing down first and setting up second keeps the
    // calls paired.
    TearDown();
    SetUp();
    startShown();
    if (landscape) rotateScreen();
    // Measured after the rotation, so the expected rectangle belongs to the orientation under
    // test.
    RECT main = placeOf(app->mainWindow);
    runCommand(IDM_HELP, {[&](HWND dialog) {
                 expectLaidOut(dialog, main.top, main.right - main.left, main.bottom - main.top);
                 EXPECT_EQ(app->helpTop, main.top);
                 // The record keeps which arrangement was applied last: 1 for landscape, 2 for
                 // portrait. The square screen test below expects 0, where neither was applied.
                 EXPECT_EQ(app->helpLayout, landscape ? 1 : 2);
                 close(dialog);
               }});
  }
}

TEST_F(HelpDialogTest, RotationWhileOpenLaysItOutOnceMore) {
  startShown();
  RECT main = placeOf(app->mainWindow);
  runCommand(IDM_HELP, {[&](HWND dialog) {
               // The dialog opened in portrait, so the rotation has to reach it while it is open
               // and take the layout from 2 to 1.
               rotateScreen();
               EXPECT_EQ(app->helpLayout, 1);
               RECT client{};
               GetClientRect(dialog, &client);
               EXPECT_EQ(client.right, 640);
               // Only the top is taken from the main window as it was before the rotation. Width
               // and height come from the dialog's present client area, because the old ones are
               // portrait sizes.
               expectLaidOut(dialog, main.top, client.right, client.bottom);

               // Another size in the same orientation changes nothing.
               RECT before = placeOf(dialog);
               // 300 x 200 is wider than high, so it is landscape again. The layout is already 1,
               // and the message must not move the dialog or its controls to fit the new numbers.
               SendMessageW(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
               EXPECT_EQ(placeOf(dialog), before);
               expectLaidOut(dialog, main.top, client.right, client.bottom);
               close(dialog);
             }});
}

TEST_F(HelpDialogTest, SquareScreenKeepsTheTemplatesSizeCentred) {
  // The size is set before the start, so the main window is created for the square screen and no
  // rotation takes part.
  setScreenSize(480, 480);
  startShown();
  RECT main = placeOf(app->mainWindow);
  runCommand(IDM_HELP, {[&](HWND dialog) {
               RECT place = placeOf(dialog);
               EXPECT_EQ(app->helpLayout, 0);
               EXPECT_LT(place.right - place.left, main.right - main.left);
               // Centred means that the left margin equals the right one, 480 - right. An odd
               // width cannot be split evenly, hence the tolerance of 1: a width of 301 at left 89
               // ends at 390 and leaves 90.
               EXPECT_NEAR(place.left, 480 - place.right, 1) << "centred";
               close(dialog);
             }});
}

TEST_F(HelpDialogTest, EnterAndEscapeLeaveItOpenCloseRequestEndsIt) {
  startShown();
  HWND opened = nullptr;
  runCommand(IDM_HELP, {[&](HWND dialog) {
                          opened = dialog;
                          // Both keys are pressed in the first step, and the second step proves
                          // that the same dialog outlived them. It then has to post the close
                          // request itself, or the command would not return.
                          pressKey(VK_RETURN, u'\r');
                          pressKey(VK_ESCAPE, 0x1B);
                        },
                        [&](HWND dialog) {
                          EXPECT_EQ(dialog, opened) << "still open";
                          PostMessageW(dialog, WM_CLOSE, 0, 0);
                        }});
  EXPECT_FALSE(IsWindow(opened));
}

TEST_F(HelpDialogTest, OneGreenBrushPerOpeningFreedAtTheEnd) {
  startShown();
  // The count before the first opening is the level each closing must come back to, which catches
  // a brush leaked by either opening.
  int before = liveGdiObjectCount();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    runCommand(IDM_HELP, {[&](HWND dialog) {
                 int shown = liveGdiObjectCount();
                 // The dialog's handle is passed as the device context, so GetBkColor can read
                 // back from it the background colour that the handler set.
                 HDC dc = reinterpret_cast<HDC>(dialog);
                 auto dialogBrush = reinterpret_cast<HBRUSH>(SendMessageW(
                     dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
                 auto textBrush =
                     reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(helpTextOf(dialog))));
                 EXPECT_EQ(liveGdiObjectCount(), shown) << "the brush of the first paint serves every later one";
                 // Checked with ASSERT because the lines below read the colour through this
                 // pointer.
                 ASSERT_TRUE(isBrush(dialogBrush));
                 EXPECT_EQ(dialogBrush, textBrush);
                 EXPECT_EQ(dialogBrush->color, HELP_BACKGROUND);
                 // Pins the value itself: 10549920 is 0xA0FAA0, which as a COLORREF is red 160,
                 // green 250 and blue 160.
                 EXPECT_EQ(HELP_BACKGROUND, 10549920u);
                 EXPECT_EQ(GetBkColor(dc), HELP_BACKGROUND);
                 close(dialog);
               }});
    EXPECT_EQ(liveGdiObjectCount(), before);
  }
}

}  // namespace

namespace {

// A close request from outside takes the main window, and the open help dialog with it.
TEST_F(HelpDialogTest, BrushIsFreedAlsoWhenTheDialogGoesWithTheMainWindow) {
  startShown();
  HWND opened = nullptr;
  LRESULT brush = 0;
  runCommand(IDM_HELP, {[&](HWND dialog) {
               opened = dialog;
               // Asking for the dialog's colour yields the brush. Its handle is kept outside the
               // step so that it can be looked up once the dialog is gone.
               brush = SendMessageW(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dialog), 0);
               // The close request goes to the main window and the close button is not used, so
               // the brush has to be freed on the way the dialog is destroyed, not only where the
               // button ends it.
               SendMessageW(app->mainWindow, WM_CLOSE, 0, 0);
             }});
  EXPECT_FALSE(IsWindow(opened));
  EXPECT_FALSE(isBrush(reinterpret_cast<HGDIOBJ>(brush)));
}

}  // namespace
