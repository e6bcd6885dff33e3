/*
 * Feeds pointer and key input into the queue and checks which window receives it, with which
 * coordinates and in what order. The fixture nests a button in a panel in a main window, and
 * `next` takes one message at a time and dispatches it. Routing depends on visibility, enabled
 * state, capture, focus and activation, so the tests change one of these and then look at the
 * target of the following message.
 */
#include "window_fixture.h"

#include "platform/window/input.h"

#include <thread>

using ::testing::ElementsAre;

class InputTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Child positions are relative to the parent, so on the screen main starts at (10, 20), the
    // panel at (15, 25) and the button at (25, 35).
    main = CreateWindowExW(0, className, u"Main", WS_VISIBLE, 10, 20, 200, 300, nullptr, nullptr, nullptr, nullptr);
    panel = CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE, 5, 5, 100, 100, main, nullptr, nullptr, nullptr);
    button =
        CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, panel, nullptr, nullptr, nullptr);
    // Creation leaves messages behind; they are cleared so that `next` starts with the test's own
    // input.
    pumpWithoutWaiting();
    delivered.clear();
  }

  // Takes and dispatches the next message; WM_NULL when nothing waits.
  MSG next() {
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageW(&message);
    else
      message.message = WM_NULL;
    return message;
  }

  HWND main = nullptr;
  HWND panel = nullptr;
  HWND button = nullptr;
};

TEST_F(InputTest, TapGoesToTheDeepestVisibleEnabledWindowInItsClientCoordinates) {
  struct Case {
    const char* name;
    std::function<void(HWND, HWND)> prepare;
    HWND expected;
    LPARAM position;
  };
  const Case cases[] = {
      {"button", [](HWND, HWND) {}, button, MAKELPARAM(3, 4)},
      {"hidden button", [](HWND, HWND b) { ShowWindow(b, SW_HIDE); }, panel, MAKELPARAM(13, 14)},
      {"disabled panel", [](HWND p, HWND) { EnableWindow(p, FALSE); }, main, MAKELPARAM(18, 19)},
  };
  for (const Case& c : cases) {
    // Undoes the previous case, and the pump removes what these calls queued before the tap is
    // made.
    ShowWindow(button, SW_SHOW);
    EnableWindow(panel, TRUE);
    pumpWithoutWaiting();
    c.prepare(panel, button);
    // The tap is at (28, 39): (3, 4) in the button, (13, 14) in the panel and (18, 19) in main.
    queuePointerDown(10 + 5 + 10 + 3, 20 + 5 + 10 + 4);
    MSG message = next();
    EXPECT_EQ(message.message, WM_LBUTTONDOWN) << c.name;
    EXPECT_EQ(message.hwnd, c.expected) << c.name;
    EXPECT_EQ(message.lParam, c.position) << c.name;
    EXPECT_EQ(message.wParam, MK_LBUTTON) << c.name;
  }
}

TEST_F(InputTest, ReleaseGoesToTheCapturingWindow) {
  SetCapture(button);
  queuePointerUp(10, 20);
  MSG message = next();
  EXPECT_EQ(message.message, WM_LBUTTONUP);
  EXPECT_EQ(message.hwnd, button);
  // Screen (10, 20) lies left of and above the button at (25, 35), giving -15 on both axes; the
  // casts keep each negative value in its own 16-bit half.
  EXPECT_EQ(message.lParam, MAKELPARAM(static_cast<WORD>(-15), static_cast<WORD>(-15)));
  ReleaseCapture();
  queuePointerUp(10, 20);
  EXPECT_EQ(next().hwnd, main);
}

TEST_F(InputTest, TapsOnNothingOrADisabledWindowAreDropped) {
  queuePointerDown(0, 0);
  EnableWindow(main, FALSE);
  // This point is inside the enabled panel, so it is the disabled parent that stops the tap.
  queuePointerDown(50, 50);
  EXPECT_EQ(next().message, WM_NULL);
  EXPECT_TRUE(receiversOf(WM_LBUTTONDOWN).empty());
}

TEST_F(InputTest, TapActivatesAnInactiveWindow) {
  // Placed clear of (50, 50), so it takes the activation without covering the point tapped.
  HWND other = CreateWindowExW(0, className, u"", WS_VISIBLE, 300, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(GetForegroundWindow(), other);
  queuePointerDown(50, 50);
  EXPECT_EQ(next().message, WM_LBUTTONDOWN);
  EXPECT_EQ(GetForegroundWindow(), main);
}

TEST_F(InputTest, KeysGoToTheFocusWindowElseTheActiveOne) {
  SetFocus(button);
  queueKeyDown('5', u'5');
  queueKeyUp('5');
  EXPECT_EQ(next().hwnd, button);
  EXPECT_EQ(next().message, WM_KEYUP);
  SetFocus(nullptr);
  queueKeyDown('5', u'5');
  EXPECT_EQ(next().hwnd, main);
}

TEST_F(InputTest, TranslateTypesTheCharacterTheDeviceGaveTheKey) {
  SetFocus(button);
  queueKeyDown('2', u'a');
  queueKeyDown('7', 0);
  MSG first = next();
  TranslateMessage(&first);
  // The character is a posted message, so it overtakes the '7' key that is already waiting as
  // input.
  EXPECT_EQ(next().wParam, WPARAM{u'a'});
  MSG second = next();
  TranslateMessage(&second);
  EXPECT_EQ(next().message, WM_NULL) << "the device said the key types nothing";
}

TEST_F(InputTest, InputWaitsBehindPostedMessagesAndWakesABlockedLoop) {
  PostMessageW(main, WM_USER, 0, 0);
  queuePointerDown(50, 50);
  EXPECT_EQ(next().message, WM_USER);
  EXPECT_EQ(next().message, WM_LBUTTONDOWN);

  std::thread device([] { queueKeyDown('1', u'1'); });
  MSG message;
  // Passes whether the key arrives before the call or while it is blocked; the join follows so the
  // loop is free to wait.
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  device.join();
  EXPECT_EQ(message.message, WM_KEYDOWN);
}
