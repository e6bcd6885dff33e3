/*
 * Checks the drawing state kept for a device context (colours, background mode, selected font and
 * brush) and how GetDC and ReleaseDC begin and end it. The first tests work on a made-up handle or
 * on null and need no window. The last one takes its handle from a real window, so it resets the
 * window system before and after.
 */
#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

#include <gtest/gtest.h>

namespace {

// Only the value serves as a handle. Nothing lies at that address, so the state has to be kept
// elsewhere and looked up.
HDC someDc() { return reinterpret_cast<HDC>(0x1234); }

TEST(DeviceContextTest, FreshContextHasDefaultsAndSettersReturnThePreviousValue) {
  HDC dc = someDc();
  beginDeviceContext(dc);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, RGB(160, 250, 160)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(160, 250, 160));
  EXPECT_EQ(SetTextColor(dc, RGB(9, 9, 9)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // 77 is not a background mode: the call returns 0 and the mode set before stays.
  EXPECT_EQ(SetBkMode(dc, 77), 0);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);

  DeviceContext state = deviceContextOf(dc);
  EXPECT_EQ(state.backgroundColor, RGB(1, 2, 3));
  EXPECT_EQ(state.textColor, RGB(9, 9, 9));

  // Beginning again on the same handle drops the old state, even with no end in between.
  beginDeviceContext(dc);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  endDeviceContext(dc);
}

TEST(DeviceContextTest, NullContextFails) {
  // The colour calls fail with CLR_INVALID because 0 is a valid colour, black.
  EXPECT_EQ(SetBkColor(nullptr, RGB(1, 1, 1)), CLR_INVALID);
  EXPECT_EQ(GetTextColor(nullptr), CLR_INVALID);
  EXPECT_EQ(SetBkMode(nullptr, OPAQUE), 0);
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
}

TEST(DeviceContextTest, SelectObjectKeepsOneFontAndOneBrush) {
  HDC dc = someDc();
  beginDeviceContext(dc);
  LOGFONTW description{};
  description.lfHeight = 16;
  HFONT font = CreateFontIndirectW(&description);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  // A fresh context has no font or brush, so both first selections return null. Each kind has its
  // own slot: selecting the brush does not hand back the font.
  EXPECT_EQ(SelectObject(dc, font), nullptr);
  EXPECT_EQ(SelectObject(dc, brush), nullptr);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_EQ(SelectObject(dc, font), font);
  // The address of a plain int is no drawing object, so it is refused and the selected font stays.
  int unknown = 0;
  EXPECT_EQ(SelectObject(dc, &unknown), nullptr);
  EXPECT_EQ(deviceContextOf(dc).font, font);
  EXPECT_TRUE(isBrush(brush));
  EXPECT_FALSE(isBrush(font));
  DeleteObject(font);
  DeleteObject(brush);
  EXPECT_FALSE(isFont(font));
  endDeviceContext(dc);
}

}  // namespace

namespace {

LRESULT plainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(WindowDcTest, GetDcStartsAfreshAndReleaseEndsIt) {
  resetWindowSystem();
  WNDCLASSW description{};
  description.lpfnWndProc = plainProc;
  description.lpszClassName = u"Plain";
  ASSERT_NE(RegisterClassW(&description), 0);
  HWND window = CreateWindowExW(0, u"Plain", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  SetBkColor(dc, RGB(5, 5, 5));
  // A window gives the same handle again but with default state, so the colour set above is lost.
  // Code that holds a context across a second GetDC has to set it up anew.
  EXPECT_EQ(GetDC(window), dc);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  // Releasing with the wrong window returns 0 and leaves the context to be released properly on
  // the next line.
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  DestroyWindow(window);
  EXPECT_EQ(GetDC(window), nullptr);
  resetWindowSystem();
}

}  // namespace
