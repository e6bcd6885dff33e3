// The status lines: their texts for the lists, the delay and the mode, their
// periodic refresh, and their places by the screen's orientation.

#include "app/main_window.h"
#include "app/win_main.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/rotation.h"
#include "platform/window/api.h"
#include "tests/app/app_fixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using StatusPanelTest = AppFixture;

// Digits and the minus sign are ASCII, so each char can be widened to a UTF-16 unit as it is: -250
// becomes u"-250".
std::u16string decimal(long long value) {
  std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// Empties the list and fills it with different numbers of equal length: the prefix "50" gives
// 501000, 501001 and so on, so no entry repeats another. ASSERT_TRUE leaves the function on
// failure, which is why it returns nothing.
void refill(NumberList& list, const std::u16string& prefix, int numbers) {
  while (list.count() > 0) list.eraseAt(0);
  for (int i = 0; i < numbers; ++i) ASSERT_TRUE(list.add(prefix + decimal(1000 + i)));
}

TEST_F(StatusPanelTest, LinesShowListSizesDelayAndMode) {
  struct Row {
    const char* name;
    int acceptNumbers;
    int rejectNumbers;
    std::int32_t acceptDelay;
    ResponseMode mode;
    std::u16string acceptLine, rejectLine, delayLine, modeLine;
  };
  // The rows run in one started application, so each has to replace the texts of the row before,
  // also when a list shrinks, as from 12 entries to none. The extreme delays show that the full
  // int range is written out, sign included.
  const Row rows[] = {
      {"empty lists", 0, 0, 1000, ResponseMode::AutoResponse, u"Auto response: 0 number(s)",
       u"Auto reject: 0 number(s)", u"Delay: 1000 ms", u"Mode: Auto  response"},
      {"one entry each", 1, 1, 1000, ResponseMode::Silent, u"Auto response: 1 number(s)", u"Auto reject: 1 number(s)",
       u"Delay: 1000 ms", u"Mode: Silent"},
      {"several, no delay", 12, 3, 0, ResponseMode::AutoResponse, u"Auto response: 12 number(s)",
       u"Auto reject: 3 number(s)", u"Delay: 0 ms", u"Mode: Auto  response"},
      {"negative delay", 0, 2, -250, ResponseMode::Silent, u"Auto response: 0 number(s)", u"Auto reject: 2 number(s)",
       u"Delay: -250 ms", u"Mode: Silent"},
      {"longest delay", 0, 0, INT_MAX, ResponseMode::AutoResponse, u"Auto response: 0 number(s)",
       u"Auto reject: 0 number(s)", u"Delay: 2147483647 ms", u"Mode: Auto  response"},
      {"most negative delay", 0, 0, INT_MIN, ResponseMode::AutoResponse, u"Auto response: 0 number(s)",
       u"Auto reject: 0 number(s)", u"Delay: -2147483648 ms", u"Mode: Auto  response"},
  };
  ASSERT_TRUE(startInstance(instance));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    refill(app->acceptList, u"50", row.acceptNumbers);
    refill(app->rejectList, u"60", row.rejectNumbers);
    // Set directly in the list, so that negative and extreme values reach the text.
    app->acceptList.delayMs = row.acceptDelay;
    app->rejectList.delayMs = 77;  // never shown
    app->responseMode = row.mode;
    // Called directly, without waiting for the periodic refresh.
    refreshStatusPanel();
    EXPECT_EQ(textOf(app->acceptCountLine), row.acceptLine);
    EXPECT_EQ(textOf(app->rejectCountLine), row.rejectLine);
    EXPECT_EQ(textOf(app->delayLine), row.delayLine);
    EXPECT_EQ(textOf(app->modeLine), row.modeLine);
  }
}

TEST_F(StatusPanelTest, StartUpShowsTheListsAsLoaded) {
  // The record saves its lists when it is torn down, which would overwrite files written earlier.
  // It therefore goes first, and the new one loads what was put there in between.
  tearDownRecord();
  data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
  // The reject delay differs from the accept delay, so the line below shows which of the two it
  // reads.
  data.write("Documents and Settings/02Rejectdelay.txt", "40\n");
  data.write("Documents and Settings/01Acceptdelay.txt", "-5\n");
  buildRecord();
  ASSERT_TRUE(startInstance(instance));
  EXPECT_EQ(textOf(app->acceptCountLine), u"Auto response: 1 number(s)");
  EXPECT_EQ(textOf(app->rejectCountLine), u"Auto reject: 0 number(s)");
  EXPECT_EQ(textOf(app->delayLine), u"Delay: -5 ms");
  EXPECT_EQ(textOf(app->modeLine), u"Mode: Auto  response");
  EXPECT_EQ(textOf(app->callerNumberLine), u"");
}

TEST_F(StatusPanelTest, FiveTextsShareOneFontOfHeight16) {
  ASSERT_TRUE(startInstance(instance));
  auto font = reinterpret_cast<HFONT>(SendMessageW(app->callerNumberLine, WM_GETFONT, 0, 0));
  // Checked before the description is read through the handle.
  ASSERT_TRUE(isFont(font));
  EXPECT_EQ(font->description.lfHeight, 16);
  EXPECT_EQ(font->description.lfWeight, 0);
  // The handles themselves are equal: one font object is shared, not five alike.
  for (HWND line : {app->acceptCountLine, app->rejectCountLine, app->delayLine, app->modeLine})
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(line, WM_GETFONT, 0, 0)), font);
}

// Whatever the messages are: the 16th, then every 15th.
TEST_F(StatusPanelTest, RefreshComesWithThe16thMessageThenEvery15th) {
  // Start-up has already sent messages through the window and moved the counter on, so the count
  // begins again from zero.
  ASSERT_TRUE(startInstance(instance));
  app->messageCounter = 0;
  const UINT messages[] = {WM_NULL, WM_USER + 7, WM_TIMER, WM_KEYUP};
  std::vector<int> refreshedAt;
  for (int sent = 1; sent <= 16 + 15 + 15; ++sent) {
    // A new delay before each message marks the moment of a refresh: the line shows the current
    // number only if this very message refreshed it. After the refresh at 16 it still reads 16
    // when 17 is asked for.
    app->acceptList.delayMs = sent;
    // The kinds take turns, so the three refreshes fall on different ones: 16 on WM_NULL, 31 on
    // WM_KEYUP, 46 on WM_TIMER.
    SendMessageW(app->mainWindow, messages[sent % 4], 0, 0);
    if (textOf(app->delayLine) == u"Delay: " + decimal(sent) + u" ms") refreshedAt.push_back(sent);
  }
  EXPECT_EQ(refreshedAt, (std::vector<int>{16, 31, 46}));
}

TEST_F(StatusPanelTest, LinesStandBesideTheStripByOrientation) {
  struct Row {
    const char* name;
    int width, height;
    LONG x;
  };
  // A square screen is treated like landscape: only a screen higher than wide brings the lines to
  // 65.
  const Row rows[] = {{"portrait", 480, 640, 65}, {"landscape", 640, 480, 100}, {"square", 480, 480, 100}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    ASSERT_TRUE(startInstance(instance));
    // Until the first re-layout, the lines stand as they were made.
    EXPECT_EQ(placeOf(app->acceptCountLine, app->mainPanel), (RECT{65, 90, 305, 110}));
    EXPECT_EQ(placeOf(app->rejectCountLine, app->mainPanel), (RECT{65, 115, 305, 135}));
    EXPECT_EQ(placeOf(app->delayLine, app->mainPanel), (RECT{65, 140, 205, 160}));
    EXPECT_EQ(placeOf(app->modeLine, app->mainPanel), (RECT{65, 165, 305, 185}));

    // The screen changes before the window is resized, as the resize sets off the layout that
    // picks the left edge by orientation.
    setScreenSize(row.width, row.height);
    // Any new size of the main window lays the lines out again.
    MoveWindow(app->mainWindow, 0, 26, row.width, row.height - 80, FALSE);
    EXPECT_EQ(placeOf(app->mainPanel, app->mainWindow), (RECT{0, 0, row.width, row.height - 80}));
    EXPECT_EQ(placeOf(app->acceptCountLine, app->mainPanel), (RECT{row.x, 90, row.x + 240, 110}));
    EXPECT_EQ(placeOf(app->rejectCountLine, app->mainPanel), (RECT{row.x, 110, row.x + 240, 130}));
    EXPECT_EQ(placeOf(app->delayLine, app->mainPanel), (RECT{row.x, 130, row.x + 240, 150}));
    EXPECT_EQ(placeOf(app->modeLine, app->mainPanel), (RECT{row.x, 150, row.x + 240, 170}));
    // The caller's number stands in the main window, and its place is the same for all three
    // screens.
    EXPECT_EQ(placeOf(app->callerNumberLine, app->mainWindow), (RECT{145, 20, 395, 40}));
  }
}

TEST_F(StatusPanelTest, RotationLaysTheLinesOutForTheNewOrientation) {
  ASSERT_TRUE(startInstance(instance));
  rotateScreen();
  EXPECT_EQ(placeOf(app->acceptCountLine, app->mainPanel).left, 100);
  // Measured against itself the window starts at 0, 0, so equal places mean that the panel fills
  // it after the turn as well.
  EXPECT_EQ(placeOf(app->mainPanel, app->mainWindow), placeOf(app->mainWindow, app->mainWindow));
  rotateScreen();
  // Back in portrait the left edge is 65 again, but the top is 150 and not the 165 the line was
  // made with.
  EXPECT_EQ(placeOf(app->modeLine, app->mainPanel), (RECT{65, 150, 305, 170}));
}

}  // namespace
