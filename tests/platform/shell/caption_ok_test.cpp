// The top bar's ok: which caption it stands for, where it stands, and its tap.
#include "platform/shell/caption_ok.h"
#include "platform/dialogs/dialogs.h"
#include "platform/window/input.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

namespace {

class CaptionOkTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Called after the shell fixture is up, and so before any test here creates a window.
    SHInitExtraControls();
  }

  // Without a parent the system picks place and size; with one, the child is 200 by 200 at the
  // parent's corner.
  HWND create(DWORD exStyle, DWORD style, HWND parent = nullptr) {
    int size = parent ? 200 : CW_USEDEFAULT;
    return CreateWindowExW(exStyle, className, u"", style, parent ? 0 : CW_USEDEFAULT, 0, size, size, parent, nullptr,
                           nullptr, nullptr);
  }
};

TEST_F(CaptionOkTest, TheOkStandsForTheForegroundWindowsCaptionOrItsCaptionedPanel) {
  // What a child needs for the ok to serve it, besides WS_EX_CAPTIONOKBTN. Two of the rows take
  // away WS_VISIBLE or WS_CAPTION, and either loss is enough to lose the ok.
  constexpr DWORD panel = WS_CHILD | WS_VISIBLE | WS_CAPTION;
  struct Case {
    const char* what;
    DWORD exStyle;  // of the foreground window
    DWORD style;
    DWORD childExStyle;  // of its one child, 0 for none
    DWORD childStyle;
    bool forChild;  // the ok serves the child, else the window (when shown)
    bool shown;
  };
  for (const Case& c : {
           Case{"the window asks", WS_EX_CAPTIONOKBTN, WS_VISIBLE, 0, 0, false, true},
           Case{"nothing asks", 0, WS_VISIBLE, 0, 0, false, false},
           Case{"its panel asks", 0, WS_VISIBLE, WS_EX_CAPTIONOKBTN, panel, true, true},
           Case{"its panel is hidden", 0, WS_VISIBLE, WS_EX_CAPTIONOKBTN, panel & ~WS_VISIBLE, true, false},
           Case{"its child has no caption", 0, WS_VISIBLE, WS_EX_CAPTIONOKBTN, WS_CHILD | WS_VISIBLE, true, false},
           Case{"the window is disabled", WS_EX_CAPTIONOKBTN, WS_VISIBLE | WS_DISABLED, 0, 0, false, false},
           Case{"a disabled window's panel", 0, WS_VISIBLE | WS_DISABLED, WS_EX_CAPTIONOKBTN, panel, true, false},
       }) {
    HWND window = create(c.exStyle, c.style);
    SetForegroundWindow(window);
    HWND child = c.childStyle ? create(c.childExStyle, c.childStyle, window) : nullptr;
    // Matters most for the disabled rows: the window does hold the foreground there, so a missing
    // ok comes from its being disabled.
    ASSERT_EQ(GetForegroundWindow(), window) << c.what;
    HWND served = c.forChild ? child : window;
    // The window found and the button described must agree in each row. Where shown is false the
    // answer is null, whichever window the row names.
    EXPECT_EQ(captionOkWindow(), c.shown ? served : nullptr) << c.what;
    ScreenSnapshot snapshot;
    describeShell(snapshot);
    EXPECT_EQ(snapshot.okButton.has_value(), c.shown) << c.what;
    // Leaves no window behind that could take the foreground in the next row.
    DestroyWindow(window);
  }
}

TEST_F(CaptionOkTest, ATapOnTheOkPostsIdOkAndTheTrayMakesRoomForIt) {
  HWND window = create(WS_EX_CAPTIONOKBTN, WS_VISIBLE);
  NOTIFYICONDATA data{};
  data.cbSize = PLATFORM_NOTIFYICONDATA_SIZE;
  data.hWnd = window;
  data.uID = 1;
  // The icon is there to be measured: with the ok shown, its right edge moves from 480 to where
  // the ok begins.
  Shell_NotifyIcon(NIM_ADD, &data);
  ScreenSnapshot snapshot;
  describeShell(snapshot);
  ASSERT_TRUE(snapshot.okButton);
  RECT ok = snapshot.okButton->rect;
  EXPECT_EQ(ok.right, 480);
  EXPECT_EQ(ok.right - ok.left, CAPTION_OK_WIDTH);
  EXPECT_EQ(ok.bottom, TOP_BAR_HEIGHT);
  EXPECT_EQ(trayIconRect(0).right, ok.left);

  delivered.clear();
  tapCentre(ok);
  auto commands = deliveredOf(window, WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), IDOK);

  // Held, it is drawn pressed; lifted off it, it taps nothing.
  delivered.clear();
  // Pressed inside the ok and released at (200, 300), below the bar. The window under that point
  // must get neither a command nor the button-up message.
  queuePointerDown(ok.left + 5, 10);
  pumpWithoutWaiting();
  describeShell(snapshot);
  EXPECT_TRUE(snapshot.okButton->pressed);
  queuePointerUp(200, 300);
  pumpWithoutWaiting();
  // Fills the same snapshot again, so describeShell has to replace the earlier pressed state.
  describeShell(snapshot);
  EXPECT_FALSE(snapshot.okButton->pressed);
  EXPECT_TRUE(deliveredOf(window, WM_COMMAND).empty());
  EXPECT_TRUE(deliveredOf(window, WM_LBUTTONUP).empty()) << "the top bar held the pointer";

  ShowWindow(window, SW_HIDE);
  EXPECT_EQ(trayIconRect(0).right, 480) << "without the ok the tray ends the bar";
}

}  // namespace
