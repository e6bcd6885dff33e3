// Exit asks first; Yes closes the phone registrations before the window goes.

#include "app/win_main.h"
#include "platform/dialogs/api.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"
#include "tests/app/app_fixture.h"

namespace {

// The id of the control that holds the box's question; the box's own window text is only its
// title, so the question has to be read through this control.
constexpr int MESSAGE_BOX_TEXT = 0xFFFF;

class ExitTest : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    startShown();
    // Empties the queue left by start-up, so that the later peeks find only what the test's own
    // steps posted.
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

  // Exit, answered with the box's button `answer`, after reading the box.
  void exitAnswering(int answer) {
    // The step runs while the box is open, and the command does not come back until the box is
    // answered, so the step has to finish by tapping a button.
    runCommand(IDM_EXIT, {[&](HWND box) {
                 EXPECT_EQ(textOf(box), u"Close application");
                 EXPECT_EQ(textOf(GetDlgItem(box, MESSAGE_BOX_TEXT)),
                           u"If you close application it will not accept or reject numbers from your lists.\n\n"
                           u"Do you still want to close?");
                 EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
                 EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
                 EXPECT_EQ(GetParent(box), app->mainWindow);
                 tap(GetDlgItem(box, answer));
               }});
  }

  // Raises the ringing status and clears it again, then looks for the message a live registration
  // posts to the window. Nothing is dispatched, so the program does not act on this ring.
  bool ringReachesTheWindow() {
    setStatus(PHONE_STATUS_INCOMING_CALL);
    setStatus(0);
    MSG message{};
    bool reached =
        PeekMessageW(&message, app->mainWindow, WM_INCOMING_CALL_CHANGED, WM_INCOMING_CALL_CHANGED, PM_REMOVE);
    // Takes off what the two status changes also left, the second ring message included, so that a
    // later check starts from an empty queue.
    while (PeekMessageW(&message, app->mainWindow, 0, 0, PM_REMOVE)) {
    }
    return reached;
  }
};

TEST_F(ExitTest, NoLeavesEverythingRunning) {
  exitAnswering(IDNO);
  EXPECT_TRUE(IsWindow(app->mainWindow));
  EXPECT_EQ(trayIcons().size(), 1u);
  EXPECT_TRUE(ringReachesTheWindow());
  MSG message{};
  // Looks for a quit message without removing it: No must not have ended the loop.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(ExitTest, EscapeAnswersNo) {
  runCommand(IDM_EXIT, {[&](HWND) { pressKey(0x1B, 0x1B); }});
  EXPECT_TRUE(IsWindow(app->mainWindow));
  EXPECT_TRUE(ringReachesTheWindow());
}

TEST_F(ExitTest, YesClosesTheRegistrationsThenTheWindowAndEndsTheLoop) {
  bool closedFirst = false;
  // The removal of the tray icon marks a moment inside the window's destruction. Closing a
  // registration that is still open would return S_OK, so two other results show that both were
  // closed before. The flag starts false, so the test also fails if the icon is never removed.
  setTrayListener([&](const TrayChange& change) {
    if (change.operation != NIM_DELETE) return;
    // The window is being destroyed: the registrations must be gone by now.
    closedFirst = RegistryCloseNotification(app->incomingCallNotification) != S_OK &&
                  RegistryCloseNotification(app->talkingNotification) != S_OK;
  });
  HWND window = app->mainWindow;
  exitAnswering(IDYES);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(app->menuBar));
  EXPECT_TRUE(closedFirst);
  EXPECT_TRUE(trayIcons().empty());
  MSG message{};
  // GetMessageW returns FALSE only for WM_QUIT, whose wParam is the exit code.
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), FALSE);
  EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
