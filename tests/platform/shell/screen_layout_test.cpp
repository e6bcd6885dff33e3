// The work area, SHInitDialog's sizing and what a rotation does.
#include "platform/shell/rotation.h"
#include "shell_fixture.h"

#include <thread>

namespace {

// Adds rectangle and dialog helpers to the shell fixture, on a screen that starts 480 wide and 640
// high.
class ScreenLayoutTest : public ShellTest {
protected:
  RECT rectOf(HWND window) const {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }
  // Turns a RECT into a vector, which gtest can compare and print in one expectation.
  static std::vector<LONG> edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
  // The fixed place and size give edges 20, 30, 120, 110, the values expected wherever a window
  // must stay untouched.
  HWND dialog(DWORD style, HWND parent) {
    return CreateWindowExW(0, className, u"Dialog", style, 20, 30, 100, 80, parent, nullptr, nullptr, nullptr);
  }
  // The mask says which fields of the structure count, so the tests pass it separately from the
  // flags.
  BOOL initDialog(HWND window, DWORD mask, DWORD flags) {
    SHINITDLGINFO info{mask, window, flags};
    return SHInitDialog(&info);
  }
};

TEST_F(ScreenLayoutTest, WorkAreaLeavesRoomForTheTopBarAndAMenuBar) {
  // With neither bar present the work area is the whole screen; each bar then takes its own height
  // from one end.
  EXPECT_EQ(edges(workArea()), (std::vector<LONG>{0, 0, 480, 640})) << "before the shell starts";
  SHInitExtraControls();
  EXPECT_EQ(edges(workArea()), (std::vector<LONG>{0, TOP_BAR_HEIGHT, 480, 640}));
  HWND bar = nullptr;
  HWND window = windowWithMenuBar(&bar);
  RECT area{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(edges(area), (std::vector<LONG>{0, TOP_BAR_HEIGHT, 480, 640 - MENU_BAR_HEIGHT}));
  EXPECT_FALSE(SystemParametersInfoW(0x0001, 0, &area, 0));
  // The default window was placed before its menu bar existed, so its bottom is 640 and not the
  // work area's bottom.
  EXPECT_EQ(edges(rectOf(window)), (std::vector<LONG>{0, TOP_BAR_HEIGHT, 480, 640}))
      << "a default window starts below the top bar and reaches the bottom";
}

TEST_F(ScreenLayoutTest, FullScreenDialogsTakeTheWorkAreaAndOthersAreLeftAlone) {
  HWND bar = nullptr;
  HWND main = windowWithMenuBar(&bar);
  HWND child = dialog(WS_CHILD | WS_VISIBLE, main);
  HWND popup = dialog(WS_POPUP | WS_VISIBLE, main);
  HWND untouched = dialog(WS_POPUP | WS_VISIBLE, main);
  EXPECT_TRUE(initDialog(popup, SHIDIM_FLAGS, SHIDIF_SIZEDLGFULLSCREEN));
  EXPECT_TRUE(initDialog(child, SHIDIM_FLAGS, SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_DONEBUTTON));
  EXPECT_TRUE(initDialog(untouched, SHIDIM_FLAGS, 0));
  // The second call on the same dialog; neither this one nor the one before may move it.
  EXPECT_TRUE(initDialog(untouched, 0, SHIDIF_SIZEDLGFULLSCREEN)) << "flags without the mask count for nothing";
  EXPECT_FALSE(initDialog(nullptr, SHIDIM_FLAGS, SHIDIF_SIZEDLGFULLSCREEN));
  std::vector<LONG> area{0, TOP_BAR_HEIGHT, 480, 640 - MENU_BAR_HEIGHT};
  EXPECT_EQ(edges(rectOf(popup)), area);
  // A child is placed relative to its parent, yet the rectangle read back is in screen coordinates
  // and must match the popup's.
  EXPECT_EQ(edges(rectOf(child)), area) << "on the screen, whatever its parent's place";
  EXPECT_EQ(edges(rectOf(untouched)), (std::vector<LONG>{20, 30, 120, 110}));
}

TEST_F(ScreenLayoutTest, RotationResizesFullScreenWindowsThenSendsSettingChange) {
  HWND bar = nullptr;
  HWND main = windowWithMenuBar(&bar);
  // Shrinks the window to exactly the work area, its bottom landing at 640 - MENU_BAR_HEIGHT, so
  // that it counts as full screen when the rotation comes.
  MoveWindow(main, 0, TOP_BAR_HEIGHT, 480, 640 - TOP_BAR_HEIGHT - MENU_BAR_HEIGHT, FALSE);
  HWND panel = dialog(WS_CHILD | WS_VISIBLE, main);
  initDialog(panel, SHIDIM_FLAGS, SHIDIF_SIZEDLGFULLSCREEN);
  HWND small = dialog(WS_POPUP | WS_VISIBLE, main);
  // Drops the messages from creation and sizing, leaving just what the rotation sends.
  delivered.clear();

  rotateScreen();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  std::vector<LONG> area{0, TOP_BAR_HEIGHT, 640, 480 - MENU_BAR_HEIGHT};
  EXPECT_EQ(edges(workArea()), area);
  EXPECT_EQ(edges(rectOf(main)), area);
  EXPECT_EQ(edges(rectOf(panel)), area);
  EXPECT_EQ(edges(rectOf(small)), (std::vector<LONG>{20, 30, 120, 110}));
  EXPECT_EQ(edges(rectOf(bar)), (std::vector<LONG>{0, 480 - MENU_BAR_HEIGHT, 640, 480}));
  EXPECT_EQ(edges(rectOf(topBarWindow())), (std::vector<LONG>{0, 0, 640, TOP_BAR_HEIGHT}));

  // The resize comes first, each window's WM_SIZE before any WM_SETTINGCHANGE.
  std::vector<std::pair<HWND, UINT>> order;
  for (const Delivered& d : delivered)
    if (d.message == WM_SIZE || d.message == WM_SETTINGCHANGE) order.emplace_back(d.window, d.message);
  // The child panel is resized but gets no WM_SETTINGCHANGE; the small popup gets that message
  // without a WM_SIZE, since its size stays the same.
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                       {main, WM_SIZE}, {panel, WM_SIZE}, {small, WM_SETTINGCHANGE}, {main, WM_SETTINGCHANGE}}));
  auto sizes = deliveredOf(main, WM_SIZE);
  // WM_SIZE carries width and height, not edges, so both bars are subtracted from the new height
  // of 480.
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(640, 480 - TOP_BAR_HEIGHT - MENU_BAR_HEIGHT));
  EXPECT_EQ(deliveredOf(main, WM_SETTINGCHANGE)[0].wParam, SETTINGCHANGE_RESET);

  // A second rotation brings back the portrait size, and the window must follow it back.
  rotateScreen();
  EXPECT_EQ(edges(rectOf(main)), (std::vector<LONG>{0, TOP_BAR_HEIGHT, 480, 640 - MENU_BAR_HEIGHT}));
}

TEST_F(ScreenLayoutTest, RotationAskedForFromAnotherThreadHappensWhenTheQueueIsTaken) {
  EXPECT_FALSE(requestScreenRotation()) << "no shell yet";
  SHInitExtraControls();
  // Joining first makes sure the request has been made, so the unchanged width below shows that it
  // is waiting and not merely late.
  std::thread([] { requestScreenRotation(); }).join();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 480);
  // The rotation is carried out here, on the thread that takes the queue.
  pumpWithoutWaiting();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(rectOf(topBarWindow()).right, 640);
}

TEST_F(ScreenLayoutTest, SettingChangeHelperFitsAScreenWideWindowToTheWorkArea) {
  HWND bar = nullptr;
  HWND main = windowWithMenuBar(&bar);
  SHACTIVATEINFO info{};
  info.cbSize = PLATFORM_SHACTIVATEINFO_SIZE;
  EXPECT_TRUE(SHHandleWMSettingChange(main, SETTINGCHANGE_RESET, 0, &info));
  // The window began with its bottom at 640, behind the menu bar; the helper pulls it up to the
  // work area.
  EXPECT_EQ(edges(rectOf(main)), (std::vector<LONG>{0, TOP_BAR_HEIGHT, 480, 640 - MENU_BAR_HEIGHT}));
  HWND small = dialog(WS_POPUP | WS_VISIBLE, main);
  // A window narrower than the screen is left where it is, but the call still reports success.
  EXPECT_TRUE(SHHandleWMSettingChange(small, SETTINGCHANGE_RESET, 0, &info));
  EXPECT_EQ(edges(rectOf(small)), (std::vector<LONG>{20, 30, 120, 110}));
  EXPECT_FALSE(SHHandleWMSettingChange(main, SETTINGCHANGE_RESET, 0, nullptr));
}

}  // namespace
