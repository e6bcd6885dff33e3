/*
 * Starts the program through startInstance and checks what it leaves in the shared `app` record,
 * in the message queue and on the screen, then how the loop and WinMain end. Phone states are set
 * before the start to see what start-up reads for itself, or after it to see what the
 * registrations post. A second program is played by pointing `app` at another AppState for one
 * call; the pointer has to be put back before the first program is used again.
 */
#include "app/win_main.h"
#include "platform/base/virtual_keys.h"
#include "platform/phone/key_event_log.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"
#include "tests/app/app_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// The messages posted to `window`, taken off the queue without dispatching them;
// painting is dispatched, as it comes again until the window is painted.
std::vector<UINT> waitingMessages(HWND window) {
  std::vector<UINT> messages;
  MSG message{};
  while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) {
    if (message.message == WM_PAINT)
      DispatchMessageW(&message);
    else
      messages.push_back(message.message);
  }
  return messages;
}

using StartUpTest = AppFixture;

TEST_F(StartUpTest, StartsMinimisedWithTheMainWindowAndTheNotifications) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = FindWindowW(u"TERVALO", u"Tervalo");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(app->mainWindow, window);
  EXPECT_EQ(app->instance, instance);
  EXPECT_TRUE(IsIconic(window));
  // Throws away what start-up posted, so that the comparison below sees only the two status
  // changes.
  waitingMessages(window);

  setStatus(PHONE_STATUS_INCOMING_CALL);
  // The ringing bit stays set, so only the talking state changes here. Each of the two calls
  // therefore yields exactly one message, in this order.
  setStatus(PHONE_STATUS_INCOMING_CALL | PHONE_STATUS_CALL_TALKING);
  EXPECT_EQ(waitingMessages(window), (std::vector<UINT>{WM_INCOMING_CALL_CHANGED, WM_TALKING_CHANGED}));
}

TEST_F(StartUpTest, ReadsTheTalkingStateOnce) {
  setStatus(PHONE_STATUS_CALL_TALKING);
  // Cleared by hand after the status was set, so a true value afterwards can only come from
  // start-up reading the state.
  app->isTalking = false;
  ASSERT_TRUE(startInstance(instance));
  EXPECT_TRUE(app->isTalking);
}

TEST_F(StartUpTest, CallAlreadyRingingIsHandledFromTheLoop) {
  ring(u"501234567");
  ASSERT_TRUE(startInstance(instance));
  // The call rang before the window existed, so no change is left for a registration to report and
  // start-up has to post the message itself. Other start-up messages may wait beside it, hence the
  // search instead of a comparison.
  auto messages = waitingMessages(app->mainWindow);
  EXPECT_NE(std::find(messages.begin(), messages.end(), WM_INCOMING_CALL_CHANGED), messages.end());
}

TEST_F(StartUpTest, SecondStartBringsTheFirstForwardAndEnds) {
  ASSERT_TRUE(startInstance(instance));
  HWND first = app->mainWindow;
  waitingMessages(first);

  AppState second;
  AppState* running = app;
  // startInstance works on whatever `app` points to. With an empty record there, the call behaves
  // like another process that finds the first window.
  app = &second;
  EXPECT_FALSE(startInstance(instance));
  app = running;

  EXPECT_EQ(second.mainWindow, nullptr);
  EXPECT_EQ(waitingMessages(first), std::vector<UINT>{WM_SHOWWINDOW});
  EXPECT_EQ(GetForegroundWindow(), first);
}

// The second start read the lists before it found the first; at its end it
// must not write that old copy over what the first has saved since.
TEST_F(StartUpTest, SecondStartLeavesTheListFilesToTheFirst) {
  ASSERT_TRUE(startInstance(instance));
  {
    // This record lives only in the inner block. It is destroyed after the first program has saved
    // and before the files are read, so a write at its end would show in the checks below.
    AppState second;
    AppState* running = app;
    app = &second;
    EXPECT_FALSE(startInstance(instance));
    app = running;

    app->acceptList.add(u"501234567");
    app->acceptList.delayMs = 250;
    app->acceptList.save();
  }
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "501234567\n");
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "250\n");
}

TEST_F(StartUpTest, RingAnsweredThroughTheMessageLoopThenCloseRequestEndsIt) {
  app->acceptList.add(u"501234567");
  app->acceptList.delayMs = 300;
  ASSERT_TRUE(startInstance(instance));
  // Copied because the window, and this line with it, is gone when the loop has ended.
  HWND callerNumber = app->callerNumberLine;

  ring(u"501234567");
  // 100 ms lies inside the 300 ms delay, so the number has to be on the screen while the answer is
  // still pending.
  clock.at(clock.now() + 100, [&] { EXPECT_EQ(textOf(callerNumber), u"501234567"); });
  // Posted behind the ring's message and before the loop runs, so the ring is handled first and
  // the close request then ends the loop.
  PostMessageW(app->mainWindow, WM_CLOSE, 0, 0);
  startKeyEventLog();

  // WinMain runs its own start-up; the window of the first start is found as a running instance,
  // so drive the loop as WinMain does.
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 0u);
  EXPECT_EQ(keyEventLog().size(), 4u);
  EXPECT_FALSE(IsWindow(callerNumber));
  // The number is held in the record, not in the window, so it is still there after the
  // destruction.
  EXPECT_EQ(app->incomingNumber, u"501234567");
}

TEST_F(StartUpTest, CloseRequestFromOutsideLeavesTheRegistrations) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = app->mainWindow;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  // S_OK means that the handle was still open until this very call, which closes it. Only the
  // confirmed exit closes the registrations.
  EXPECT_EQ(RegistryCloseNotification(app->incomingCallNotification), S_OK) << "still registered";
}

TEST_F(StartUpTest, ConfirmedExitClosesTheRegistrationsThenTheWindow) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = app->mainWindow;
  // The keys have to be queued first: SendMessageW does not return until the confirmation box has
  // been answered.
  queueKeyDown(VK_RETURN, u'\r');  // Yes, the confirmation's default button
  queueKeyUp(VK_RETURN);
  SendMessageW(window, WM_COMMAND, IDM_EXIT, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_NE(RegistryCloseNotification(app->incomingCallNotification), S_OK) << "already closed";
  EXPECT_NE(RegistryCloseNotification(app->talkingNotification), S_OK);
  MSG message{};
  EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0)) << "the quit message ends the loop";
}

TEST_F(StartUpTest, WinMainReturnsTheQuitCodeAndZeroWhenAnotherInstanceRuns) {
  // With the quit message already waiting, WinMain's loop ends at once and hands back 7. Quitting
  // does not destroy the window, so the second call finds it and returns 0 without entering a
  // loop.
  PostQuitMessage(7);
  EXPECT_EQ(WinMain(instance, nullptr, nullptr, 0), 7);
  EXPECT_EQ(WinMain(instance, nullptr, nullptr, 0), 0) << "the first window is still there";
}

}  // namespace

namespace {

// Marks each start-up step leaves, some only in their order: the window fitted
// above the menu bar before the status texts were made, so these stand as made.
TEST_F(StartUpTest, StepsLeaveTheirMarks) {
  ASSERT_TRUE(startInstance(instance));
  ASSERT_NE(app->menuBar, nullptr);
  RECT whole = defaultWindowArea();
  RECT window = placeOf(app->mainWindow);
  RECT bar = placeOf(app->menuBar);
  EXPECT_EQ(window.left, whole.left);
  EXPECT_EQ(window.top, whole.top);
  EXPECT_EQ(window.right, whole.right);
  // Only the height gives way to the menu bar; the other three edges are those of the whole area.
  EXPECT_EQ(window.bottom - window.top, (whole.bottom - whole.top) - (bar.bottom - bar.top));
  EXPECT_EQ(placeOf(app->mainPanel, app->mainWindow),
            (RECT{0, 0, window.right - window.left, window.bottom - window.top}))
      << "the panel fills the main window";

  ASSERT_EQ(trayChanges.size(), 1u);
  EXPECT_EQ(trayChanges[0].operation, NIM_ADD);
  EXPECT_EQ(trayChanges[0].iconResourceId, IDI_AUTO_RESPONSE);
  EXPECT_EQ(trayChanges[0].window, app->mainWindow);

  EXPECT_EQ(GetDlgItem(app->mainWindow, IDC_CALLER_NUMBER), app->callerNumberLine);
  for (HWND line : {app->acceptCountLine, app->rejectCountLine, app->delayLine, app->modeLine}) {
    EXPECT_EQ(GetParent(line), app->mainPanel);
    EXPECT_FALSE(textOf(line).empty());
  }
  EXPECT_EQ(placeOf(app->rejectCountLine, app->mainPanel).top, 115) << "not laid out again since made";
  EXPECT_TRUE(IsIconic(app->mainWindow));
  EXPECT_FALSE(app->helpText.empty());
}

}  // namespace
