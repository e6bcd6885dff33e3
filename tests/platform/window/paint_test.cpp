/*
 * Checks when WM_PAINT is handed out and what BeginPaint reports. A paint is not an entry in the
 * queue: it appears when no posted message waits and a visible window has an invalid area, and it
 * comes back until that area is validated. The tests take one message at a time with next(), whose
 * dispatch lets the default procedure validate the window.
 */
#include "window_fixture.h"

using ::testing::ElementsAre;

class PaintTest : public WindowTest {
protected:
  // The next message that comes without waiting, dispatched.
  UINT next() {
    MSG message;
    // WM_NULL stands for an empty queue, so a test can state that nothing more is due.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return WM_NULL;
    DispatchMessageW(&message);
    return message.message;
  }
};

TEST_F(PaintTest, NewWindowIsPaintedOnlyOnceTheQueueIsEmpty) {
  HWND window = createWindow(u"Main");
  // Posted after the window became invalid, yet it is delivered before the paint.
  PostMessageW(window, WM_USER, 0, 0);
  EXPECT_EQ(next(), WM_USER);
  EXPECT_EQ(next(), WM_PAINT);
  EXPECT_EQ(next(), WM_NULL) << "the default procedure validated the window";
}

TEST_F(PaintTest, PaintComesBeforeADueTimer) {
  HWND window = createWindow(u"Main");
  SetTimer(window, 1, 10, nullptr);
  // The timer is due from here on, while the window has been invalid since its creation. Both are
  // ready, so the order shows which one has priority.
  clock.advance(10);
  EXPECT_EQ(next(), WM_PAINT);
  EXPECT_EQ(next(), WM_TIMER);
}

TEST_F(PaintTest, HiddenWindowsWaitUntilShown) {
  // A style of 0 lacks WS_VISIBLE. The window's invalid area is kept, and showing it brings the
  // paint.
  HWND window = createWindow(u"Main", 0);
  EXPECT_EQ(next(), WM_NULL);
  ShowWindow(window, SW_SHOW);
  EXPECT_EQ(next(), WM_PAINT);
}

TEST_F(PaintTest, BeginPaintReportsTheInvalidAreaAndValidates) {
  HWND window = CreateWindowExW(0, className, u"", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  PAINTSTRUCT paint;
  // A new window is wholly invalid. This first pair clears that, otherwise the area reported below
  // would be the full 100 by 100.
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  RECT first{10, 10, 20, 20};
  RECT second{30, 5, 40, 15};
  InvalidateRect(window, &first, FALSE);
  InvalidateRect(window, &second, FALSE);
  // The two areas do not overlap and are reported as the smallest rectangle around both: left 10
  // and bottom 20 from the first, top 5 and right 40 from the second.
  EXPECT_NE(BeginPaint(window, &paint), nullptr);
  EXPECT_EQ(paint.rcPaint.left, 10);
  EXPECT_EQ(paint.rcPaint.top, 5);
  EXPECT_EQ(paint.rcPaint.right, 40);
  EXPECT_EQ(paint.rcPaint.bottom, 20);
  // Both areas were invalidated with FALSE for erasing, so no erase is asked for.
  EXPECT_FALSE(paint.fErase);
  EndPaint(window, &paint);
  EXPECT_EQ(next(), WM_NULL);
}

TEST_F(PaintTest, ParentsArePaintedBeforeTheirChildren) {
  HWND parent = createWindow(u"Main");
  HWND child = createWindow(u"child", WS_CHILD | WS_VISIBLE, parent, 1);
  // Runs until nothing is due, so both windows have had their paint before the order is read.
  while (next() != WM_NULL) {
  }
  EXPECT_THAT(receiversOf(WM_PAINT), ElementsAre(parent, child));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  HWND window = createWindow(u"Main");
  // Calls the procedure directly: no message is taken from the queue between this and the check.
  UpdateWindow(window);
  EXPECT_THAT(receiversOf(WM_PAINT), ElementsAre(window));
  UpdateWindow(window);
  EXPECT_EQ(receiversOf(WM_PAINT).size(), 1u) << "nothing left to paint";
}
