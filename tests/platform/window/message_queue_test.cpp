/*
 * Checks the order and lifetime of messages in the program's queue: sent against posted, filtered
 * looks, quit, posting from other threads, and waiting without taking. The fixture creates one
 * window and empties the queue, and its procedure records what arrives, so a test can compare the
 * recorded order. Some tests read the queue directly with GetMessageW or PeekMessageW and never
 * dispatch, in which case nothing is recorded. The waiting test replaces the clock, which the
 * others leave as the fixture set it.
 */
#include "window_fixture.h"

#include "platform/window/message_queue.h"

#include <thread>

using ::testing::ElementsAre;

namespace {

// Private values above WM_USER, so that `userMessages` can tell them from the system's own
// messages.
constexpr UINT first = WM_USER + 1;
constexpr UINT second = WM_USER + 2;
constexpr UINT sentInside = WM_USER + 3;
constexpr UINT postedInside = WM_USER + 4;

}  // namespace

class MessageQueueTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = createWindow(u"Main");
    pumpWithoutWaiting();
    delivered.clear();
  }

  // Leaves out system messages, whose number and order are not the concern of these tests.
  std::vector<UINT> userMessages() const {
    std::vector<UINT> messages;
    for (UINT message : messagesTo(window))
      if (message >= WM_USER) messages.push_back(message);
    return messages;
  }

  HWND window = nullptr;
};

TEST_F(MessageQueueTest, SentMessagesRunAtOncePostedOnesInTurn) {
  // Returning nullopt leaves the message to the default procedure, so this hook adds calls without
  // answering anything.
  react = [&](HWND target, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == first) {
      SendMessageW(target, sentInside, 0, 0);
      PostMessageW(target, postedInside, 0, 0);
    }
    return std::nullopt;
  };
  PostMessageW(window, first, 0, 0);
  PostMessageW(window, second, 0, 0);
  EXPECT_TRUE(userMessages().empty()) << "posting does not call the procedure";
  pumpWithoutWaiting();
  // `sentInside` runs nested within `first`, ahead of `second`, while `postedInside` joins the end
  // of the queue behind it.
  EXPECT_THAT(userMessages(), ElementsAre(first, sentInside, second, postedInside));
}

TEST_F(MessageQueueTest, PostedMessageKeepsItsParametersAndTime) {
  // The clock is set before posting because the message carries the time it was posted.
  clock.set(5000);
  PostMessageW(window, first, 11, 22);
  MSG message;
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.message, first);
  EXPECT_EQ(message.wParam, 11u);
  EXPECT_EQ(message.lParam, 22);
  EXPECT_EQ(message.time, 5000u);
}

TEST_F(MessageQueueTest, PeekWithoutRemovingLeavesTheMessageAndFiltersSelect) {
  PostMessageW(window, first, 0, 0);
  PostMessageW(nullptr, second, 0, 0);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, first);
  // The range selects `second` even though `first` is ahead of it in the queue.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, second, second, PM_REMOVE));
  EXPECT_EQ(message.hwnd, nullptr) << "a thread message";
  // A window handle of -1 asks for thread messages only, so the message still waiting for `window`
  // does not match.
  EXPECT_FALSE(PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) << "no thread message left";
  ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, first);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, QuitComesAfterPostedMessagesWithItsExitCode) {
  PostMessageW(window, first, 0, 0);
  PostQuitMessage(7);
  MSG message;
  EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, first);
  // GetMessageW returns FALSE for WM_QUIT yet still fills the message, which is how the exit code
  // is read.
  EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) << "the quit request is taken once";
}

TEST_F(MessageQueueTest, CloseThroughTheDefaultProcedureDestroysAndDestroyCanEndTheLoop) {
  react = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return std::nullopt;
  };
  PostMessageW(window, first, 0, 0);
  // WM_CLOSE is not answered by the hook, so the default procedure destroys the window; that sends
  // WM_DESTROY, and the hook then asks to quit.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  MSG message;
  EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0)) << "the message posted to the window went with it";
  EXPECT_EQ(message.wParam, 0u);
}

TEST_F(MessageQueueTest, PostFromAnotherThreadWakesABlockedGetMessage) {
  // Posted to no window, so it arrives as a message of the thread that reads the queue.
  std::thread poster([] { PostMessageW(nullptr, second, 42, 0); });
  MSG message;
  EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  poster.join();
  EXPECT_EQ(message.message, second);
  EXPECT_EQ(message.wParam, 42u);
}

TEST_F(MessageQueueTest, ManyThreadsPostingLoseNothing) {
  constexpr int threads = 4;
  constexpr int each = 250;
  std::vector<std::thread> posters;
  posters.reserve(threads);
  for (int t = 0; t < threads; ++t)
    posters.emplace_back([&] {
      for (int i = 0; i < each; ++i) PostMessageW(window, first, 0, 0);
    });
  MSG message;
  // The count is tested before GetMessageW is called: after 4 * 250 = 1000 messages another call
  // would wait for one that nobody posts.
  int received = 0;
  while (received < threads * each && GetMessageW(&message, nullptr, 0, 0)) ++received;
  for (auto& poster : posters) poster.join();
  EXPECT_EQ(received, threads * each);
}

TEST_F(MessageQueueTest, TranslateTurnsAKeyWithACharacterIntoWmChar) {
  MSG key{window, WM_KEYDOWN, '7', 1, 0, {}};
  EXPECT_TRUE(TranslateMessage(&key));
  // Translated after the '7', so one WM_CHAR followed by an empty queue shows that this key added
  // nothing.
  MSG none{window, WM_KEYDOWN, 0x70, 1, 0, {}};
  TranslateMessage(&none);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_CHAR);
  EXPECT_EQ(message.wParam, WPARAM{u'7'});
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) << "a soft key gives no character";
}

TEST_F(MessageQueueTest, FilteringOnADestroyedWindowFailsInsteadOfBlocking) {
  DestroyWindow(window);
  MSG message;
  // -1 is an error, distinct from the 0 of WM_QUIT; a loop that only tests for non-zero would keep
  // running on it.
  EXPECT_EQ(GetMessageW(&message, window, 0, 0), -1);
  EXPECT_FALSE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
}

// The wait for the queue ends with what is posted after the thread last looked,
// or when the time is up; it takes nothing out.
TEST_F(MessageQueueTest, AWaitForTheQueueEndsWithWhatComesAfterTheLastLookOrWithItsTime) {
  // This clock can run an action at a set time, which lets a message arrive in the middle of a
  // wait without a second thread.
  ScriptedClock scripted{1000};
  installClock(&scripted);
  MSG message;
  // Nothing comes, so the wait uses its full 250 ms and moves the clock from 1000 to 1250.
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 250, QS_ALLINPUT), WAIT_TIMEOUT);
  EXPECT_EQ(timeGetTime(), 1250u);

  PostMessageW(window, first, 0, 0);
  // The filter does not match `first`, but the look still marks it as seen, so the next wait runs
  // its full 100 ms, to 1350.
  EXPECT_FALSE(PeekMessageW(&message, window, second, second, PM_NOREMOVE));
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT), WAIT_TIMEOUT)
      << "the message was there when the thread looked";

  // Falls inside the next wait, which could last until 1850 but ends at 1400 when the message is
  // posted.
  scripted.at(1400, [&] { PostMessageW(window, second, 0, 0); });
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 500, QS_ALLINPUT), WAIT_OBJECT_0);
  EXPECT_EQ(timeGetTime(), 1400u);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, nullptr, FALSE, 500, QS_ALLINPUT), WAIT_FAILED) << "no objects to wait on";
  pumpWithoutWaiting();
  // Both messages are still queued, which shows that the waits took nothing out.
  EXPECT_THAT(userMessages(), ElementsAre(first, second));
  // `scripted` is a local, so the fixture's clock must be back in place before it goes out of
  // scope.
  installClock(&clock);
}

// Only a look for every message that finds none sees the program idle: a
// filtered one says nothing of the rest of the queue.
TEST_F(MessageQueueTest, OnlyALookForEverythingThatFindsNothingRunsTheIdleHooks) {
  int idles = 0;
  int hook = addIdleHook([&](unsigned) { ++idles; });
  PostMessageW(window, first, 0, 0);
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, window, second, second, PM_NOREMOVE));
  EXPECT_EQ(idles, 0);
  EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  // The look before this one found `first`, so this is the only unfiltered look that comes back
  // empty.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(idles, 1);
  // The hook refers to the local `idles` and must not outlive this test.
  removeIdleHook(hook);
}
