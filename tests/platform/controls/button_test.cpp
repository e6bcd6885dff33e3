/*
 * Drives push buttons with queued pointer and key input and with direct messages, then checks what
 * the parent was told. Input goes through the queue and takes effect when pump() runs, so a test
 * can stop between press and release to look at the held state. The fixture's parent window
 * records the BN_CLICKED notifications and colour questions that the tests compare.
 */
#include "control_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/input.h"

namespace {

using ButtonTest = ControlTest;

TEST_F(ButtonTest, TapInsideSendsClickedToTheParent) {
  HWND button = createControl(u"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 60, 30, 1021, u"Close");
  tap(button, 5, 5);
  EXPECT_EQ(notifications, (std::vector<Notification>{{1021, BN_CLICKED, button}}));
  EXPECT_EQ(GetFocus(), button);
}

TEST_F(ButtonTest, ReleaseOutsideCancelsTheClick) {
  HWND button = createControl(u"BUTTON", BS_PUSHBUTTON, 10, 10, 60, 30);
  RECT rect;
  GetWindowRect(button, &rect);
  // Only the press is queued before this pump, so the pushed state can be seen while the pointer
  // is still down.
  queuePointerDown(rect.left + 5, rect.top + 5);
  pump();
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  // The release lands 50 pixels beyond the right edge. The button must still leave its pushed
  // state and give up the capture, but send no click.
  queuePointerUp(rect.right + 50, rect.top + 5);
  pump();
  EXPECT_TRUE(notifications.empty());
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, SpacePressesTheFocusedButtonUntilReleased) {
  HWND button = createControl(u"BUTTON", BS_PUSHBUTTON, 10, 10, 60, 30, 7);
  SetFocus(button);
  // Key down only presses the button; the click is due at key up, so no notification may exist
  // yet.
  queueKeyDown(VK_SPACE, u' ');
  pump();
  EXPECT_TRUE(notifications.empty());
  WindowSnapshot held;
  SendMessageW(button, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&held));
  EXPECT_TRUE(held.pressed);
  queueKeyUp(VK_SPACE);
  pump();
  EXPECT_EQ(notifications, (std::vector<Notification>{{7, BN_CLICKED, button}}));
}

TEST_F(ButtonTest, StateClickAndStyleMessages) {
  HWND button = createControl(u"BUTTON", BS_DEFPUSHBUTTON, 0, 0, 60, 30, 1);
  EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // Changing the button type must leave the other style bits alone, which the WS_CHILD check below
  // confirms.
  SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & WS_CHILD, WS_CHILD);

  SendMessageW(button, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0), BST_PUSHED);
  SendMessageW(button, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0), 0);

  SendMessageW(button, BM_CLICK, 0, 0);
  EnableWindow(button, FALSE);
  // The button is disabled by now, so only the first BM_CLICK may be recorded.
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(notifications, (std::vector<Notification>{{1, BN_CLICKED, button}}));
}

TEST_F(ButtonTest, DescribesDefaultAndAsksButtonColours) {
  HWND button = createControl(u"BUTTON", BS_DEFPUSHBUTTON, 0, 0, 60, 30);
  // Pumping paints the new button, and that one paint asks the parent for colours once.
  pump();
  ASSERT_EQ(colourQuestions.size(), 1u);
  EXPECT_EQ(colourQuestions[0].message, WM_CTLCOLORBTN);
  WindowSnapshot snapshot;
  SendMessageW(button, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot));
  EXPECT_TRUE(snapshot.isDefault);
  EXPECT_FALSE(snapshot.pressed);
}

// A click whose answer destroys the parent must not touch the gone button.
TEST_F(ButtonTest, ClickThatDestroysTheParentIsSafe) {
  HWND button = createControl(u"BUTTON", BS_PUSHBUTTON, 0, 0, 60, 30);
  // The callback runs inside the parent's WM_COMMAND handling, so the button is already destroyed
  // when control returns to its own code.
  onNotification = [&](const Notification&) { DestroyWindow(parent); };
  tap(button, 5, 5);
  EXPECT_FALSE(IsWindow(button));
  EXPECT_EQ(notifications.size(), 1u);
}

}  // namespace
