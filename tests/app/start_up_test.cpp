#include "app/start_instance.h"
#include "app/win_main.h"
#include "resources/resource_ids.h"
#include "platform/phone/key_event_log.h"
#include "platform/keyboard/virtual_keys.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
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
  waitingMessages(window);

  setStatus(PHONE_STATUS_INCOMING_CALL);
  setStatus(PHONE_STATUS_INCOMING_CALL | PHONE_STATUS_CALL_TALKING);
  EXPECT_EQ(waitingMessages(window), (std::vector<UINT>{WM_INCOMING_CALL_CHANGED, WM_TALKING_CHANGED}));
}

TEST_F(StartUpTest, ReadsTheTalkingStateOnce) {
  setStatus(PHONE_STATUS_CALL_TALKING);
  app->isTalking = false;
  ASSERT_TRUE(startInstance(instance));
  EXPECT_TRUE(app->isTalking);
}

TEST_F(StartUpTest, CallAlreadyRingingIsHandledFromTheLoop) {
  ring(u"501234567");
  ASSERT_TRUE(startInstance(instance));
  auto messages = waitingMessages(app->mainWindow);
  EXPECT_NE(std::find(messages.begin(), messages.end(), WM_INCOMING_CALL_CHANGED), messages.end());
}

TEST_F(StartUpTest, SecondStartBringsTheFirstForwardAndEnds) {
  ASSERT_TRUE(startInstance(instance));
  HWND first = app->mainWindow;
  waitingMessages(first);

  AppState second;
  AppState* running = app;
  app = &second;
  EXPECT_FALSE(startInstance(instance));
  app = running;

  EXPECT_EQ(second.mainWindow, nullptr);
  EXPECT_EQ(waitingMessages(first), std::vector<UINT>{WM_SHOWWINDOW});
  EXPECT_EQ(GetForegroundWindow(), first);
}

TEST_F(StartUpTest, RingAnsweredThroughTheMessageLoopThenCloseRequestEndsIt) {
  app->acceptList.add(u"501234567");
  app->acceptList.delayMs = 300;
  ASSERT_TRUE(startInstance(instance));
  HWND callerNumber = app->callerNumberLine;

  ring(u"501234567");
  clock.at(clock.now() + 100, [&] { EXPECT_EQ(textOf(callerNumber), u"501234567"); });
  PostMessageW(app->mainWindow, WM_CLOSE, 0, 0);
  clearKeyEventLog();

  // WinMain runs its own start-up; the window of the first start is found as a running instance,
  // so drive the loop as WinMain does.
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 0u);
  EXPECT_EQ(keyEventLog().size(), 4u);
  EXPECT_FALSE(IsWindow(callerNumber));
  EXPECT_EQ(app->incomingNumber, u"501234567");
}

TEST_F(StartUpTest, CloseRequestFromOutsideLeavesTheRegistrations) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = app->mainWindow;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(RegistryCloseNotification(app->incomingCallNotification), S_OK) << "still registered";
}

TEST_F(StartUpTest, ConfirmedExitClosesTheRegistrationsThenTheWindow) {
  ASSERT_TRUE(startInstance(instance));
  HWND window = app->mainWindow;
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
  PostQuitMessage(7);
  EXPECT_EQ(WinMain(instance, nullptr, nullptr, 0), 7);
  EXPECT_EQ(WinMain(instance, nullptr, nullptr, 0), 0) << "the first window is still there";
}

}  // namespace
