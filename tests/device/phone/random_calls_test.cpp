// The responder as a whole against many random calls on the simulated phone's
// line, with the manual clock: each call must end as an independent model of
// the decision table says, at the moment the delay says, and none may be left
// pending. Seeded, so a failure repeats; the trace names the call.

#include "app/state/app_state.h"
#include "device/phone/phone_line.h"
#include "platform/phone/key_event_log.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/message_poster.h"
#include "responder/call_responder.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int CALLS = 10'000;
constexpr std::uint32_t SEED = 20261222;

enum class Outcome { Answered, Rejected, GaveUp };

const char* nameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Answered: return "answered";
    case Outcome::Rejected: return "rejected";
    default: return "gave up";
  }
}

// The decision table as written, row by row, with the matching rule spelled out
// on its own: a stored number matches itself, "+48" before it and "32" before it.
struct Model {
  static bool matches(const std::u16string& incoming, const std::u16string& stored) {
    return incoming == stored || incoming == u"+48" + stored || incoming == u"32" + stored;
  }
  static bool listed(const std::u16string& incoming, const std::vector<std::u16string>& list) {
    return std::ranges::any_of(list, [&](const std::u16string& stored) { return matches(incoming, stored); });
  }
  enum class Keys { None, Answer, Reject };
  static Keys decide(bool talking, bool onAccept, bool onReject, bool silent) {
    if (!talking && onAccept) return Keys::Answer;
    if (!talking && onReject) return Keys::Reject;
    if (silent) return Keys::Reject;
    return Keys::None;
  }
  // Delays outside what the delay dialog sets come only from a hand-edited file.
  static DWORD waitOf(std::int32_t delayMs) { return static_cast<DWORD>(std::clamp(delayMs, 0, 9999)); }
};

// One random call, drawn whole before it is played.
struct Call {
  std::vector<std::u16string> accept, reject;
  bool silent = false;
  std::int32_t delayMs = 0;
  std::u16string caller;  // empty: withheld
  bool callInProgress = false;
  std::optional<DWORD> answeredByHandAfter;  // during the wait, ms after the ring
  std::optional<DWORD> gaveUpAfter;
};

class RandomCalls {
public:
  explicit RandomCalls(std::uint32_t seed) : random_(seed) {}

  Call next() {
    Call call;
    for (auto* list : {&call.accept, &call.reject})
      for (int n = pick(0, 4); n > 0; --n) *list = withOne(*list, storedForm());
    call.silent = chance(2);
    call.delayMs = delay();
    call.caller = chance(10) ? u"" : incomingForm();
    call.callInProgress = chance(3);
    DWORD wait = Model::waitOf(call.delayMs);
    if (wait >= 2) {
      if (chance(5)) call.answeredByHandAfter = static_cast<DWORD>(pick(1, static_cast<int>(wait) - 1));
      if (chance(5)) call.gaveUpAfter = static_cast<DWORD>(pick(1, static_cast<int>(wait) - 1));
    }
    return call;
  }

  // Now and then a ring just before the clock wraps, else anywhere.
  DWORD ringTime() {
    DWORD time = chance(20) ? 0xFFFFFFFFu - static_cast<DWORD>(pick(0, 20000)) : static_cast<DWORD>(random_());
    return time == 0 ? 1 : time;
  }

private:
  static constexpr const char16_t* numbers[] = {u"501234567", u"600111222", u"700333444", u"1234", u"321234"};

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int oneIn) { return pick(1, oneIn) == 1; }
  std::u16string number() { return numbers[pick(0, static_cast<int>(std::size(numbers)) - 1)]; }

  std::u16string storedForm() { return chance(6) ? u"+48" + number() : number(); }
  std::u16string incomingForm() {
    static constexpr const char16_t* prefixes[] = {u"", u"", u"+48", u"32", u"48", u"+32", u"0"};
    return prefixes[pick(0, static_cast<int>(std::size(prefixes)) - 1)] + number();
  }
  static std::vector<std::u16string> withOne(std::vector<std::u16string> list, const std::u16string& number) {
    list.push_back(number);
    return list;
  }
  std::int32_t delay() {
    switch (pick(0, 9)) {
      case 0: return 0;
      case 1: return 1;
      case 2: return -pick(1, 100000);
      case 3: return pick(10000, 2'000'000'000);
      default: return pick(2, 9999);
    }
  }

  std::mt19937 random_;
};

// The program's side: the record, the notifications posted into a queue that
// stands for the main window's, and that queue dispatched as its procedure does.
class RandomCallsTest : public ::testing::Test {
protected:
  void SetUp() override {
    installClock(&clock);
    app = &state;
    app->mainWindow = reinterpret_cast<HWND>(std::uintptr_t{0x1000});
    setMessagePoster([this](HWND, UINT message, WPARAM, LPARAM) {
      queue.push_back(message);
      return TRUE;
    });
    setKeySink([this](BYTE key, DWORD flags) { line.key(clock.now(), key, flags); });
    registerPhoneNotifications();
  }

  void TearDown() override {
    unregisterPhoneNotifications();
    setKeySink({});
    stopKeyEventLog();
    setMessagePoster(nullptr);
    app = nullptr;
    installClock(nullptr);
  }

  void dispatchAll() {
    while (!queue.empty()) {
      UINT message = queue.front();
      queue.pop_front();
      if (message == WM_INCOMING_CALL_CHANGED) onIncomingCallChanged();
      if (message == WM_TALKING_CHANGED) refreshTalkingFlag();
      runPendingCall();
    }
  }

  // Every number added, overlapping ones too: the responder only asks whether
  // any entry matches.
  static void replace(NumberList& list, const std::vector<std::u16string>& numbers) {
    while (list.eraseAt(0)) {
    }
    for (const std::u16string& number : numbers) list.add(number);
  }

  // The call in progress as the call wants it, set up by hand before it rings.
  void setCallInProgress(bool wanted) {
    if (inProgress == wanted) return;
    if (wanted) {
      line.ringIn(clock.now(), u"999888777");
      line.answerByHand(clock.now());
    } else {
      line.endCall(clock.now());
    }
    inProgress = wanted;
    dispatchAll();
  }

  // The phone's word on the call that rang: its first answered, rejected or gave up.
  std::optional<Outcome> outcomeSince(std::size_t first) const {
    for (std::size_t i = first; i < phoneLog.size(); ++i) {
      if (phoneLog[i] == PhoneEvent::Kind::Answered) return Outcome::Answered;
      if (phoneLog[i] == PhoneEvent::Kind::Rejected) return Outcome::Rejected;
      if (phoneLog[i] == PhoneEvent::Kind::GaveUp) return Outcome::GaveUp;
    }
    return std::nullopt;
  }

  TemporaryDataFolder folder;
  ScriptedClock clock;
  AppState state;
  std::deque<UINT> queue;
  std::vector<PhoneEvent::Kind> phoneLog;
  PhoneLine line{[this](DWORD, const PhoneEvent& event) { phoneLog.push_back(event.kind); }};
  bool inProgress = false;
};

TEST_F(RandomCallsTest, EveryCallEndsAsTheDecisionTableSays) {
  RandomCalls calls(SEED);
  for (int index = 0; index < CALLS; ++index) {
    Call call = calls.next();
    SCOPED_TRACE(testing::Message() << "seed " << SEED << ", call " << index);

    clock.set(calls.ringTime());
    setCallInProgress(call.callInProgress);
    replace(app->acceptList, call.accept);
    replace(app->rejectList, call.reject);
    app->acceptList.delayMs = call.delayMs;
    app->responseMode = call.silent ? ResponseMode::Silent : ResponseMode::AutoResponse;
    startKeyEventLog();

    const DWORD ringAt = clock.now();
    const DWORD wait = Model::waitOf(call.delayMs);
    const std::size_t logStart = phoneLog.size();
    std::optional<DWORD> answeredAt, gaveUpAt;
    if (call.answeredByHandAfter) answeredAt = ringAt + *call.answeredByHandAfter;
    if (call.gaveUpAfter) gaveUpAt = ringAt + *call.gaveUpAfter;
    if (answeredAt) clock.at(*answeredAt, [this] { line.answerByHand(clock.now()); });
    if (gaveUpAt) clock.at(*gaveUpAt, [this] { line.giveUp(clock.now()); });

    line.ringIn(ringAt, call.caller);
    dispatchAll();

    // The model: what happens first during the wait ends the call (at the same
    // moment the answer, scheduled first); else the table decides.
    bool byHand = answeredAt && (!gaveUpAt || *call.answeredByHandAfter <= *call.gaveUpAfter);
    bool givenUp = gaveUpAt && !byHand;
    Model::Keys keys = Model::Keys::None;
    if (!byHand && !givenUp)
      keys = Model::decide(call.callInProgress, Model::listed(call.caller, call.accept),
                           Model::listed(call.caller, call.reject), call.silent);
    Outcome expected = byHand || keys == Model::Keys::Answer ? Outcome::Answered
                       : keys == Model::Keys::Reject         ? Outcome::Rejected
                                                             : Outcome::GaveUp;

    auto pressed = keyEventLog();
    ASSERT_EQ(pressed.size(), keys == Model::Keys::None ? 0u : 4u);
    if (keys != Model::Keys::None) {
      EXPECT_EQ(pressed.front().virtualKey, keys == Model::Keys::Answer ? 0x70 : 0x71);
      EXPECT_EQ(pressed.front().time, ringAt + wait) << "decided as the delay ends";
    }
    // A call left alone rings on until its caller gives up.
    if (!outcomeSince(logStart)) line.giveUp(clock.now());
    dispatchAll();

    ASSERT_EQ(app->pendingCallStart, 0u) << "no call is left pending";
    std::optional<Outcome> ended = outcomeSince(logStart);
    ASSERT_TRUE(ended.has_value());
    ASSERT_STREQ(nameOf(*ended), nameOf(expected));
    if (expected == Outcome::Answered) inProgress = true;
    EXPECT_EQ(app->isTalking, inProgress);
  }
}

}  // namespace
