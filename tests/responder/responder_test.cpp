/*
 * Tests the responder that answers or rejects an incoming call by pressing phone keys. A test
 * writes the phone's status and caller number to the registry, lets `onIncomingCallChanged`
 * capture the ring, and lets `runPendingCall` wait out the delay and decide; the key log then
 * shows the outcome. Time comes from a scripted clock, which can also change the phone's state in
 * the middle of a wait. The record behind `app`, the registry and the key log are shared, so a
 * table test calls `restart()` before each row.
 */
#include "app/state/app_state.h"
#include "platform/crt/data_folder.h"
#include "platform/phone/key_event_log.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/message_poster.h"
#include "platform/phone/registry.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "responder/call_responder.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr DWORD RING_TIME = 5000;
const std::u16string CALLER = u"501234567";

// Other stands for any log that matches neither full sequence, so a partial or doubled press fails
// a test instead of passing as an answer.
enum class Action { None, Answer, Reject, Other };

const char* nameOf(Action action) {
  switch (action) {
    case Action::None: return "none";
    case Action::Answer: return "answer";
    case Action::Reject: return "reject";
    default: return "other";
  }
}

// Each key is pressed and released before the next: 0x70 and 0x72 give four records, 0x70 down,
// 0x70 up, 0x72 down, 0x72 up. The times are 0, so a log must have its times cleared before it is
// compared.
std::vector<KeyEventRecord> sequence(BYTE first, BYTE second) {
  std::vector<KeyEventRecord> keys;
  for (BYTE key : {first, second}) {
    keys.push_back({key, 0, KEYEVENTF_SILENT, 0, 0});
    keys.push_back({key, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0, 0});
  }
  return keys;
}

// What the responder pressed, judged by the keys alone (times set aside).
Action pressedAction() {
  auto keys = keyEventLog();
  // This clears the times in a local copy; the log keeps its own for `firstKeyTime`.
  for (auto& key : keys) key.time = 0;
  if (keys.empty()) return Action::None;
  if (keys == sequence(0x70, 0x72)) return Action::Answer;
  if (keys == sequence(0x71, 0x73)) return Action::Reject;
  return Action::Other;
}

// The global `app` points at the record that `state` owns, so the two are always changed together.
// The clock is installed before the first `restart()` and stays in place until TearDown.
class ResponderTest : public ::testing::Test {
protected:
  void SetUp() override {
    installClock(&clock);
    restart();
  }

  // Runs before the fixture's members are destroyed, so the global pointers to the clock and the
  // record are cleared before either could dangle.
  void TearDown() override {
    state.reset();
    app = nullptr;
    stopKeyEventLog();
    installClock(nullptr);
  }

  // A fresh record with empty lists, and a phone at rest.
  void restart() {
    // The old record goes before its files are deleted, and the new one is made once the folder is
    // ready. The clock is left alone: a table that checks times has to set it again itself.
    state.reset();
    std::filesystem::remove_all(folder.at("Documents and Settings"));
    crt::prepareDataFolder();
    state = std::make_unique<AppState>();
    app = state.get();
    app->mainWindow = nullptr;
    startKeyEventLog();
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, 0);
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  }

  void setStatus(DWORD status) { RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status); }

  // The number is written before the status, so whoever reacts to the ringing bit already finds
  // this caller's number.
  void ring(const std::u16string& number, DWORD otherBits = 0) {
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, number.c_str());
    setStatus(PHONE_STATUS_INCOMING_CALL | otherBits);
  }

  // What the main window does with the ring-start message.
  void handleRingMessage() {
    // The first call captures the ring; the second waits out the delay, decides and presses the
    // keys, all before it returns.
    onIncomingCallChanged();
    runPendingCall();
  }

  // An empty log gives 0, which could pass for a time, so tests check the action as well.
  DWORD firstKeyTime() {
    auto keys = keyEventLog();
    return keys.empty() ? 0 : keys.front().time;
  }

  TemporaryDataFolder folder;
  ScriptedClock clock{RING_TIME};
  std::unique_ptr<AppState> state;
};

TEST_F(ResponderTest, DecisionTable) {
  // With no call in progress the accept list wins over the reject list, and an unlisted caller is
  // rejected in silent mode alone. During a call the lists do not count: silent mode rejects,
  // automatic response does nothing.
  struct Row {
    bool talking;
    bool onAccept;
    bool onReject;
    ResponseMode mode;
    Action expected;
  };
  const Row rows[] = {
      {false, true, false, ResponseMode::AutoResponse, Action::Answer},
      {false, true, false, ResponseMode::Silent, Action::Answer},
      {false, true, true, ResponseMode::AutoResponse, Action::Answer},
      {false, false, true, ResponseMode::AutoResponse, Action::Reject},
      {false, false, true, ResponseMode::Silent, Action::Reject},
      {false, false, false, ResponseMode::Silent, Action::Reject},
      {false, false, false, ResponseMode::AutoResponse, Action::None},
      {true, true, false, ResponseMode::Silent, Action::Reject},
      {true, true, true, ResponseMode::AutoResponse, Action::None},
      {true, false, true, ResponseMode::AutoResponse, Action::None},
      {true, false, false, ResponseMode::Silent, Action::Reject},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "talking " << row.talking << ", accept " << row.onAccept << ", reject "
                                    << row.onReject << ", silent " << (row.mode == ResponseMode::Silent));
    restart();
    if (row.onAccept) app->acceptList.add(CALLER);
    if (row.onReject) app->rejectList.add(CALLER);
    app->responseMode = row.mode;
    ring(CALLER, row.talking ? PHONE_STATUS_CALL_TALKING : 0);
    // The talking state arrives by a path of its own, separate from the ring, so it is brought up
    // to date before the ring is handled.
    refreshTalkingFlag();
    handleRingMessage();
    // Compared by name so that a failure prints words and not bare enum values.
    EXPECT_STREQ(nameOf(pressedAction()), nameOf(row.expected));
    // The pending call is used up whatever the outcome, also when no key was pressed.
    EXPECT_EQ(app->pendingCallStart, 0u);
  }
}

TEST_F(ResponderTest, KeySequencesAreExact) {
  app->acceptList.delayMs = 0;
  app->acceptList.add(CALLER);
  ring(CALLER);
  handleRingMessage();
  auto keys = keyEventLog();
  // The expected records carry time 0, so the logged times are set aside here too; everything else
  // must match exactly.
  for (auto& key : keys) key.time = 0;
  EXPECT_EQ(keys, sequence(0x70, 0x72));

  restart();
  app->rejectList.add(CALLER);
  ring(CALLER);
  handleRingMessage();
  keys = keyEventLog();
  for (auto& key : keys) key.time = 0;
  EXPECT_EQ(keys, sequence(0x71, 0x73));
}

TEST_F(ResponderTest, DecidesWhenTheDelayHasPassed) {
  struct Row {
    std::int32_t delayMs;
    DWORD expectedWait;
  };
  const Row rows[] = {
      {1000, 1000},       {0, 0},  {2500, 2500},
      {9999, 9999},       {-5, 0},  // only a hand-edited file holds a negative delay: no wait
      {1000000000, 9999},           // nor a huge one: the wait still ends within ten seconds
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.delayMs);
    restart();
    // The row before has moved the clock on by its wait, and `restart()` does not turn it back.
    clock.set(RING_TIME);
    app->acceptList.delayMs = row.delayMs;
    app->acceptList.add(CALLER);
    ring(CALLER);
    handleRingMessage();
    EXPECT_EQ(pressedAction(), Action::Answer);
    // For a delay of 2500 the ring comes at 5000 and the first key at 7500, so the difference is
    // the wait itself.
    EXPECT_EQ(firstKeyTime() - RING_TIME, row.expectedWait);
  }
}

TEST_F(ResponderTest, WaitSurvivesTheClockWrap) {
  // This is 256 ms before the 32-bit clock wraps. The default delay of 1000 then ends at 744, a
  // smaller number than the start, so comparing the two times directly would end the wait at once.
  const DWORD start = 0xFFFFFF00u;
  clock.set(start);
  app->acceptList.add(CALLER);
  ring(CALLER);
  handleRingMessage();
  EXPECT_EQ(pressedAction(), Action::Answer);
  EXPECT_EQ(firstKeyTime(), static_cast<DWORD>(start + 1000));
}

TEST_F(ResponderTest, RingAtClockZeroIsNotLost) {
  // A start time of 0 looks the same as no pending call, which is how `pendingCallStart` reads
  // once a call is done; the ring must be answered all the same.
  clock.set(0);
  app->acceptList.add(CALLER);
  ring(CALLER);
  handleRingMessage();
  EXPECT_EQ(pressedAction(), Action::Answer);
}

// The phone's state as it stands when the delay ends decides whether the call
// is acted on: a ring that is gone (taken by hand, or the caller gave up, also
// when another caller rings since) gets no keys, which would otherwise end the
// call just taken, act on a phone with nothing ringing, or answer a caller by
// the number of the one before.
TEST_F(ResponderTest, TheDecisionTakesTheStatusAtTheEndOfTheWait) {
  enum class Change {
    None,
    AnsweredByHand,
    GaveUp,
    AnotherCallerRings,
    OtherCallBegan,
    StatusUnreadable,
    NumberUnreadable
  };
  struct Row {
    const char* name;
    Change change;
    bool onAccept;
    ResponseMode mode;
    Action expected;
  };
  const Row rows[] = {
      {"still ringing, listed", Change::None, true, ResponseMode::AutoResponse, Action::Answer},
      {"taken by hand, listed", Change::AnsweredByHand, true, ResponseMode::AutoResponse, Action::None},
      {"taken by hand, silent", Change::AnsweredByHand, false, ResponseMode::Silent, Action::None},
      {"gave up, listed", Change::GaveUp, true, ResponseMode::AutoResponse, Action::None},
      {"gave up, silent", Change::GaveUp, false, ResponseMode::Silent, Action::None},
      // The captured caller gave up and another rings: that one's own message decides it.
      {"another caller rings, listed", Change::AnotherCallerRings, true, ResponseMode::AutoResponse, Action::None},
      {"another caller rings, silent", Change::AnotherCallerRings, false, ResponseMode::Silent, Action::None},
      // Still ringing, but a call is now in progress: the lists are not asked.
      {"ringing beside a call, listed", Change::OtherCallBegan, true, ResponseMode::AutoResponse, Action::None},
      {"ringing beside a call, silent", Change::OtherCallBegan, true, ResponseMode::Silent, Action::Reject},
      // A phone that stops saying leaves the call to be decided as it was captured.
      {"status unreadable, listed", Change::StatusUnreadable, true, ResponseMode::AutoResponse, Action::Answer},
      {"number unreadable, listed", Change::NumberUnreadable, true, ResponseMode::AutoResponse, Action::Answer},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    restart();
    clock.set(RING_TIME);
    app->responseMode = row.mode;
    if (row.onAccept) app->acceptList.add(CALLER);
    ring(CALLER);
    // Falls at 5400, inside the default wait from 5000 to 6000, so the change is in place before
    // the decision. The row is captured by reference, which holds because the wait ends within the
    // same pass of the loop.
    clock.at(RING_TIME + 400, [this, &row] {
      switch (row.change) {
        case Change::None: break;
        case Change::AnsweredByHand: setStatus(PHONE_STATUS_CALL_TALKING); break;
        case Change::GaveUp:
          RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
          setStatus(0);
          break;
        case Change::AnotherCallerRings:
          // The ringing stops before the number changes, so the new number never stands beside the
          // old ring.
          setStatus(0);
          RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"600111222");
          setStatus(PHONE_STATUS_INCOMING_CALL);
          break;
        case Change::OtherCallBegan: setStatus(PHONE_STATUS_INCOMING_CALL | PHONE_STATUS_CALL_TALKING); break;
        case Change::StatusUnreadable:
          // A missing value makes the read fail, which is not the same as a status of 0: that one
          // would say that nothing rings.
          RegistryDeleteValue(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE);
          break;
        case Change::NumberUnreadable:
          RegistryDeleteValue(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE);
          break;
      }
    });
    // No notifications are registered in this test, so the responder learns of the change only by
    // reading the phone's state itself.
    handleRingMessage();
    EXPECT_STREQ(nameOf(pressedAction()), nameOf(row.expected));
    EXPECT_EQ(app->pendingCallStart, 0u);
    if (row.expected != Action::None) {
      // A change during the wait does not shift the keys: they still come a full 1000 ms after the
      // ring.
      EXPECT_EQ(firstKeyTime(), RING_TIME + 1000);
    }
  }
}

TEST_F(ResponderTest, TheRingEndAfterAGivenUpCallKeepsTheLastNumber) {
  app->acceptList.add(CALLER);
  ring(CALLER);
  // Only the status is cleared; the number stays in the registry, as the test needs it to.
  clock.at(RING_TIME + 400, [this] { setStatus(0); });
  handleRingMessage();
  handleRingMessage();  // the ring-end message, handled after the wait
  EXPECT_EQ(app->pendingCallStart, 0u);
  // The second message finds nothing ringing and captures nothing, so it must not wipe the number
  // kept from the first.
  EXPECT_EQ(app->incomingNumber, CALLER);
  EXPECT_TRUE(keyEventLog().empty());
}

// With the notifications posted to the program's queue, as the main window
// gets them: a change of the ringing during the wait ends it there, undecided,
// and the ring message then handled takes what rings now, timed from then (a
// number that came late is a new ring); a change of the talking bit alone is
// read and the wait goes on.
TEST_F(ResponderTest, ARingingChangeDuringTheWaitEndsItAndWhatRingsThenIsTimedFromThen) {
  enum class Change { GaveUp, NumberCameLate, AnotherCallerRings, SameCallerRingsAgain, TalkingBegan };
  struct Row {
    const char* name;
    Change change;
    Action expected;
    DWORD keysAfter;  // ms after the first ring, when keys are expected
    DWORD waitEnded;  // ms after the first ring, when handling ended
  };
  // With a change at 400 and a delay of 1000, a ring that starts anew gets its keys at 1400 after
  // the first ring, or 6400 on the clock. A change of the talking bit leaves them at 1000, or
  // 6000.
  constexpr DWORD CHANGE = 400;
  const Row rows[] = {
      {"the caller gave up", Change::GaveUp, Action::None, 0, CHANGE},
      {"a number that came late", Change::NumberCameLate, Action::Answer, CHANGE + 1000, CHANGE + 1000},
      {"another caller rings", Change::AnotherCallerRings, Action::Reject, CHANGE + 1000, CHANGE + 1000},
      {"the same caller rings again", Change::SameCallerRingsAgain, Action::Answer, CHANGE + 1000, CHANGE + 1000},
      {"a call began beside it", Change::TalkingBegan, Action::Reject, 1000, 1000},
  };
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    restart();
    // Empties the queue of the row before. Registration follows it and comes before `ring()`, so
    // that the ring itself posts the message that starts the handling.
    resetWindowSystem();
    registerPhoneNotifications();
    clock.set(RING_TIME);
    app->responseMode = ResponseMode::Silent;
    app->acceptList.add(CALLER);
    // The second caller has the opposite outcome, so a decision made on the first caller's number
    // would show up as an answer.
    app->rejectList.add(u"600111222");
    // An empty number is unlisted and would be rejected in silent mode, so the row expects an
    // answer only because the late number replaces it in time.
    ring(row.change == Change::NumberCameLate ? u"" : CALLER);
    clock.at(RING_TIME + CHANGE, [this, &row] {
      switch (row.change) {
        case Change::GaveUp: setStatus(0); break;
        case Change::NumberCameLate:
        case Change::SameCallerRingsAgain:
          // The ringing bit has to fall and rise again to count as a new ring, even when the
          // number stays the same.
          setStatus(0);
          ring(CALLER);
          break;
        case Change::AnotherCallerRings:
          setStatus(0);
          ring(u"600111222");
          break;
        case Change::TalkingBegan: setStatus(PHONE_STATUS_INCOMING_CALL | PHONE_STATUS_CALL_TALKING); break;
      }
    });
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_INCOMING_CALL_CHANGED) onIncomingCallChanged();
      if (message.message == WM_TALKING_CHANGED) refreshTalkingFlag();
      // Called after each message. When a ringing change cuts the wait short it returns, and the
      // next pass fetches the message that did so.
      runPendingCall();
    }
    EXPECT_STREQ(nameOf(pressedAction()), nameOf(row.expected));
    if (row.expected != Action::None) {
      EXPECT_EQ(firstKeyTime(), RING_TIME + row.keysAfter);
    }
    // Shows that nothing goes on waiting: after a caller gave up, the clock stands at 5400 and not
    // at 6000.
    EXPECT_EQ(clock.now(), RING_TIME + row.waitEnded);
    EXPECT_EQ(app->pendingCallStart, 0u);
    // Each row registers anew, so leaving this out would carry the old registrations into the next
    // one.
    unregisterPhoneNotifications();
  }
  setMessagePoster(nullptr);
  resetWindowSystem();
}

// The wait sleeps to the end of the delay at once instead of polling the clock.
TEST_F(ResponderTest, TheWaitSleepsOnceWhateverTheDelay) {
  for (std::int32_t delay : {0, 1, 250, 9999}) {
    SCOPED_TRACE(delay);
    restart();
    app->acceptList.delayMs = delay;
    app->acceptList.add(CALLER);
    ring(CALLER);
    // The count runs on across the rows, so each row looks at the difference.
    int before = clock.sleeps();
    handleRingMessage();
    // A delay of 0 must not sleep at all; the longest one takes a single sleep like the shortest.
    EXPECT_EQ(clock.sleeps() - before, delay == 0 ? 0 : 1);
    EXPECT_EQ(pressedAction(), Action::Answer);
  }
}

TEST_F(ResponderTest, WithheldNumberIsRejectedOnlyInSilentMode) {
  for (ResponseMode mode : {ResponseMode::AutoResponse, ResponseMode::Silent}) {
    restart();
    app->responseMode = mode;
    // A withheld number is a missing value here, so the status is set directly: `ring()` would
    // write a number.
    RegistryDeleteValue(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE);
    setStatus(PHONE_STATUS_INCOMING_CALL);
    handleRingMessage();
    EXPECT_EQ(app->incomingNumber, u"");
    EXPECT_EQ(pressedAction(), mode == ResponseMode::Silent ? Action::Reject : Action::None);
  }
}

TEST_F(ResponderTest, CallerNumberIsCutTo31Characters) {
  const std::u16string longNumber = u"1234567890123456789012345678901234567890";
  // The list holds just the first 31 of the 40 digits, so the caller matches only if the number is
  // cut before the lists are asked.
  app->acceptList.add(longNumber.substr(0, 31));
  ring(longNumber);
  handleRingMessage();
  EXPECT_EQ(app->incomingNumber, longNumber.substr(0, 31));
  EXPECT_EQ(pressedAction(), Action::Answer);
}

TEST_F(ResponderTest, FailedStatusReadCapturesNothing) {
  RegistryDeleteValue(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE);
  // In silent mode any captured call from an unlisted number would be rejected, so no keys means
  // that nothing was captured.
  app->responseMode = ResponseMode::Silent;
  app->isTalking = true;
  handleRingMessage();
  refreshTalkingFlag();
  EXPECT_EQ(app->pendingCallStart, 0u);
  EXPECT_TRUE(app->isTalking) << "a failed read keeps the last talking state";
  EXPECT_EQ(pressedAction(), Action::None);
}

TEST_F(ResponderTest, TalkingChangeWithoutPendingCallOnlyUpdatesTheFlag) {
  app->responseMode = ResponseMode::Silent;
  setStatus(PHONE_STATUS_CALL_TALKING);
  refreshTalkingFlag();
  // With no call pending this must return without a decision, although silent mode during a call
  // rejects whatever rings.
  runPendingCall();
  EXPECT_TRUE(app->isTalking);
  EXPECT_EQ(pressedAction(), Action::None);
}

TEST_F(ResponderTest, NotificationsPostOnTheirBitsUntilClosed) {
  std::vector<UINT> posted;
  // Holds a reference to the local vector, so the poster has to be removed before the test
  // returns.
  setMessagePoster([&posted](HWND, UINT message, WPARAM, LPARAM) {
    posted.push_back(message);
    return TRUE;
  });
  // A made-up handle that belongs to no window; the poster above ignores it.
  app->mainWindow = reinterpret_cast<HWND>(std::uintptr_t{0x1000});
  registerPhoneNotifications();

  setStatus(PHONE_STATUS_INCOMING_CALL);
  setStatus(PHONE_STATUS_INCOMING_CALL | 0x1);  // an unwatched bit
  // Drops the ringing bit and raises the talking bit in one write, which posts both messages, the
  // ringing one first.
  setStatus(PHONE_STATUS_CALL_TALKING);
  EXPECT_EQ(posted, (std::vector<UINT>{WM_INCOMING_CALL_CHANGED, WM_INCOMING_CALL_CHANGED, WM_TALKING_CHANGED}));

  unregisterPhoneNotifications();
  // Clears the talking bit, a watched change that would have posted a message while registered.
  setStatus(0);
  EXPECT_EQ(posted.size(), 3u);
  setMessagePoster(nullptr);
}

}  // namespace
