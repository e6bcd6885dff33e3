/*
 * Checks when timers fall due, in what order they come out of the queue and which procedure they
 * call. Most tests set a timer, move the fixture's manual clock by hand and ask `peekTimer`
 * whether a WM_TIMER is ready; the manual clock starts at 1000, so due times are exact. A blocking
 * GetMessageW moves that clock itself, and the last test swaps in the real one.
 */
#include "window_fixture.h"

#include <utility>

using ::testing::ElementsAre;

namespace {

// Global because a timer procedure is a plain function with no access to the fixture; SetUp
// empties it for each test.
std::vector<std::pair<HWND, UINT_PTR>> timerCalls;

void recordTimer(HWND window, UINT message, UINT_PTR id, DWORD) {
  EXPECT_EQ(message, WM_TIMER);
  timerCalls.emplace_back(window, id);
}

// Its address is only put into a hand-made message; being called at all is the failure.
void otherTimerProcedure(HWND, UINT, UINT_PTR, DWORD) { ADD_FAILURE() << "called through a forged WM_TIMER"; }

}  // namespace

class TimerTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    timerCalls.clear();
    window = createWindow(u"Main");
    pumpWithoutWaiting();
    delivered.clear();
  }

  // The id of the WM_TIMER that comes next without waiting, or nothing.
  std::optional<UINT_PTR> peekTimer() {
    MSG message;
    // The filter takes WM_TIMER alone, and the dispatch lets the timer's procedure or the window's
    // run as in a real loop.
    if (!PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) return std::nullopt;
    DispatchMessageW(&message);
    return message.wParam;
  }

  HWND window = nullptr;
};

TEST_F(TimerTest, WindowTimerRepeatsFromWhenItWasTaken) {
  EXPECT_EQ(SetTimer(window, 5, 100, nullptr), 5u);
  clock.advance(99);
  EXPECT_EQ(peekTimer(), std::nullopt);
  clock.advance(1);
  EXPECT_EQ(peekTimer(), 5u);
  EXPECT_EQ(peekTimer(), std::nullopt) << "restarted when taken";
  // The timer was taken at 1100, so by 1230 it is overdue by 30; taken now, it is next due at 1330
  // and not 1300.
  clock.advance(130);
  EXPECT_EQ(peekTimer(), 5u);
  clock.advance(99);
  EXPECT_EQ(peekTimer(), std::nullopt) << "due 100 ms after it was taken, not on the old beat";
  clock.advance(1);
  EXPECT_EQ(peekTimer(), 5u);
  EXPECT_THAT(receiversOf(WM_TIMER), ElementsAre(window, window, window));
}

TEST_F(TimerTest, TimerJustBeforeTheClockWrapsFiresAfterIt) {
  clock.set(0xFFFFFFF0u);
  // 0xFFFFFFF0 + 0x20 wraps to 0x10. A plain comparison of due time and clock would find the timer
  // due at once.
  SetTimer(window, 1, 0x20, nullptr);
  clock.advance(0x1F);
  EXPECT_EQ(peekTimer(), std::nullopt);
  clock.advance(1);
  EXPECT_EQ(timeGetTime(), 0x10u);
  EXPECT_EQ(peekTimer(), 1u);
}

TEST_F(TimerTest, BlockingGetMessageMovesTheManualClockToTheNextTimer) {
  SetTimer(window, 1, 300, nullptr);
  SetTimer(window, 2, 200, nullptr);
  MSG message;
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_TIMER);
  EXPECT_EQ(message.wParam, 2u);
  // Timer 2 is due first, at 1200. Its next turn would be 1400, so timer 1 at 1300 follows.
  EXPECT_EQ(timeGetTime(), 1200u);
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.wParam, 1u);
  EXPECT_EQ(timeGetTime(), 1300u);
}

TEST_F(TimerTest, PostedMessagesComeBeforeADueTimer) {
  SetTimer(window, 1, 10, nullptr);
  clock.advance(50);
  PostMessageW(window, WM_USER, 0, 0);
  MSG message;
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_USER);
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_TIMER);
}

TEST_F(TimerTest, TimerProcedureIsCalledInsteadOfTheWindowProcedure) {
  SetTimer(window, 3, 100, recordTimer);
  // With no window the system picks the id, so the returned value has to be kept for the
  // comparison.
  UINT_PTR threadTimer = SetTimer(nullptr, 0, 100, recordTimer);
  EXPECT_NE(threadTimer, 0u);
  clock.advance(100);
  peekTimer();
  peekTimer();
  // Both timers fall due at the same moment, so their order is left open.
  EXPECT_THAT(timerCalls,
              ::testing::UnorderedElementsAre(std::pair{window, UINT_PTR{3}}, std::pair{HWND{nullptr}, threadTimer}));
  EXPECT_TRUE(receiversOf(WM_TIMER).empty());
}

TEST_F(TimerTest, ForgedTimerMessageCallsNoProcedure) {
  SetTimer(window, 3, 100, recordTimer);
  // Timer 3 exists, but the message names a different procedure from the one it was set with, so
  // neither is called.
  MSG forged{window, WM_TIMER, 3, reinterpret_cast<LPARAM>(&otherTimerProcedure), 0, {}};
  DispatchMessageW(&forged);
  // Here the procedure is a real one, but no timer has id 4.
  MSG unknown{window, WM_TIMER, 4, reinterpret_cast<LPARAM>(&recordTimer), 0, {}};
  DispatchMessageW(&unknown);
  EXPECT_TRUE(timerCalls.empty());
}

TEST_F(TimerTest, KilledTimerStopsAndSettingAgainReplaces) {
  SetTimer(window, 1, 100, nullptr);
  SetTimer(window, 1, 500, nullptr);
  clock.advance(100);
  EXPECT_EQ(peekTimer(), std::nullopt) << "the second SetTimer replaced the first";
  EXPECT_TRUE(KillTimer(window, 1));
  EXPECT_FALSE(KillTimer(window, 1));
  clock.advance(1000);
  EXPECT_EQ(peekTimer(), std::nullopt);
}

TEST_F(TimerTest, TimersOfADestroyedWindowGoWithIt) {
  SetTimer(window, 1, 100, nullptr);
  DestroyWindow(window);
  // The destruction already removed the timer, so there is none left to kill.
  EXPECT_FALSE(KillTimer(window, 1));
  EXPECT_EQ(SetTimer(window, 1, 100, nullptr), 0u);
}

TEST_F(TimerTest, OnTheRealClockGetMessageSleepsUntilTheTimerIsDue) {
  // Null selects the real clock, so this test really sleeps; the shortest allowed period keeps it
  // brief.
  installClock(nullptr);
  DWORD start = timeGetTime();
  SetTimer(window, 1, USER_TIMER_MINIMUM, nullptr);
  MSG message;
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_TIMER);
  // Only a lower bound is checked, as the thread may wake late; the unsigned difference stays
  // right even if the clock wraps.
  EXPECT_GE(timeGetTime() - start, USER_TIMER_MINIMUM);
}
