/*
 * Drives the simulated phone with key presses and call commands, and checks the events and log
 * lines it produces, the state it keeps in the registry and the notification it causes. The phone
 * handles its input on its own thread, so a test queues input, calls settle() and only then reads
 * the results. Times come from a manual clock that moves when a test advances it. A table of cases
 * covers which keys answer, reject or end a call.
 */
#include "device/phone/simulated_phone.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/message_poster.h"
#include "platform/phone/registry.h"
#include "tests/support/test_clocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

constexpr DWORD kRinging = PHONE_STATUS_INCOMING_CALL;
constexpr DWORD kTalking = PHONE_STATUS_CALL_TALKING;

class SimulatedPhoneTest : public ::testing::Test {
protected:
  // The phone stops while the manual clock is still installed, and the former clock is put back
  // before the clock member is destroyed.
  ~SimulatedPhoneTest() override {
    phone.stop();
    installClock(replacedClock_);
  }

  static void press(BYTE key) {
    keybd_event(key, 0, KEYEVENTF_SILENT, 0);
    keybd_event(key, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
  }

  static DWORD status() {
    // Preset so that a read which leaves the value untouched cannot pass as 0, the status with no
    // call.
    DWORD value = 0xDEADBEEF;
    EXPECT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &value), S_OK);
    return value;
  }

  static std::u16string number() {
    WCHAR buffer[32] = u"unread";
    EXPECT_EQ(RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, buffer, 32), S_OK);
    return buffer;
  }

  // The log without the key lines: what happened to the calls.
  std::vector<std::string> outcomes() const {
    std::vector<std::string> result;
    for (const auto& [time, line] : log) {
      if (!line.starts_with("key ")) result.push_back(line);
    }
    return result;
  }

  // Leaves 111 answered and the log empty. Without settle() before the clear, the phone's thread
  // could still add these lines afterwards. The clear does not touch events.
  void startCallInProgress() {
    phone.ringIn(u"111");
    phone.answerByHand();
    phone.settle();
    log.clear();
  }

  ManualClock clock{5000};
  // Written by the phone's thread, read after settle(): the events, and their transcript lines with their times.
  std::vector<PhoneEvent> events;
  std::vector<std::pair<DWORD, std::string>> log;
  // Declared after events and log, which its callback fills, so it is destroyed before them.
  SimulatedPhone phone{[this](DWORD time, const PhoneEvent& event) {
    events.push_back(event);
    log.emplace_back(time, phoneEventLine(event));
  }};

private:
  // Initialised last: the clock is installed after the phone is built but before a test body gives
  // it commands.
  Clock* replacedClock_ = installClock(&clock);
};

struct ShellCase {
  const char* name;
  bool callInProgress;
  bool rings;
  std::vector<BYTE> keys;  // each pressed and released
  DWORD status;
  std::vector<std::string> outcomes;
};

void PrintTo(const ShellCase& c, std::ostream* out) { *out << c.name; }

class PhoneShellTest : public SimulatedPhoneTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(PhoneShellTest, ActsOnKeysAsAPhoneDoes) {
  const ShellCase& c = GetParam();
  if (c.callInProgress) startCallInProgress();
  if (c.rings) phone.ringIn(u"501234567");
  phone.settle();
  log.clear();

  for (BYTE key : c.keys) press(key);
  phone.settle();

  EXPECT_EQ(outcomes(), c.outcomes);
  EXPECT_EQ(status(), c.status);
  EXPECT_EQ(number(), c.status & kRinging ? u"501234567" : u"");
}

// After the right soft key rejects a call, an End that follows directly belongs to that rejection
// and does nothing more. With 111 in progress and 501234567 waiting, VK_TSOFT2, VK_TEND logs one
// "rejected" and 111 goes on; a second VK_TEND ends it, as does a VK_TEND after VK_TSOFT1 in
// between.
INSTANTIATE_TEST_SUITE_P(
    Keys, PhoneShellTest,
    ::testing::Values(
        ShellCase{"LeftSoftKeyAnswers", false, true, {VK_TSOFT1}, kTalking, {"answered"}},
        ShellCase{"TalkAnswers", false, true, {VK_TTALK}, kTalking, {"answered"}},
        ShellCase{"RightSoftKeyRejects", false, true, {VK_TSOFT2}, 0, {"rejected"}},
        ShellCase{"EndRejects", false, true, {VK_TEND}, 0, {"rejected"}},
        ShellCase{"AnswerSequenceAnswersOnce", false, true, {VK_TSOFT1, VK_TTALK}, kTalking, {"answered"}},
        ShellCase{"RejectSequenceRejectsOnce", false, true, {VK_TSOFT2, VK_TEND}, 0, {"rejected"}},
        ShellCase{"EndEndsTheCallInProgress", true, false, {VK_TEND}, 0, {"ended"}},
        ShellCase{"OtherKeysLeaveTheCallInProgress", true, false, {VK_TSOFT1, VK_TSOFT2, VK_TTALK}, kTalking, {}},
        ShellCase{"KeysWithNoCallDoNothing", false, false, {VK_TSOFT1, VK_TSOFT2, VK_TTALK, VK_TEND}, 0, {}},
        ShellCase{"RejectSequenceRejectsOnlyTheWaitingCall", true, true, {VK_TSOFT2, VK_TEND}, kTalking, {"rejected"}},
        ShellCase{"EndRejectsOnlyTheWaitingCall", true, true, {VK_TEND}, kTalking, {"rejected"}},
        ShellCase{"ASecondEndAfterTheRejectSequenceEndsTheCall",
                  true,
                  true,
                  {VK_TSOFT2, VK_TEND, VK_TEND},
                  0,
                  {"rejected", "ended"}},
        ShellCase{"AKeyBetweenRejectionAndEndLetsEndEndTheCall",
                  true,
                  true,
                  {VK_TSOFT2, VK_TSOFT1, VK_TEND},
                  0,
                  {"rejected", "ended"}},
        ShellCase{
            "AnsweringTheWaitingCallEndsTheOneInProgress", true, true, {VK_TSOFT1}, kTalking, {"ended", "answered"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A new ring cuts End's tie to the earlier rejection: 502 is rejected, 503 rings, and End rejects
// 503. Were End still absorbed, the status would be kRinging | kTalking.
TEST_F(SimulatedPhoneTest, ACallEventBetweenRejectionAndEndLetsEndActOnIt) {
  startCallInProgress();
  phone.ringIn(u"502");
  press(VK_TSOFT2);
  phone.ringIn(u"503");
  press(VK_TEND);
  phone.settle();
  EXPECT_THAT(outcomes(), ElementsAre("ring 502", "rejected", "ring 503", "rejected"));
  EXPECT_EQ(status(), kTalking);
}

TEST_F(SimulatedPhoneTest, StateValuesFollowEveryStep) {
  // Each row starts from the state the row before left, so their order matters. A withheld
  // caller's number is empty, so only the status tells that ring from an idle phone.
  const struct {
    const char* step;
    std::function<void()> act;
    DWORD status;
    std::u16string number;
  } steps[] = {
      {"idle", [] {}, 0, u""},
      {"ring", [&] { phone.ringIn(u"501234567"); }, kRinging, u"501234567"},
      {"answer by hand", [&] { phone.answerByHand(); }, kTalking, u""},
      {"second call rings", [&] { phone.ringIn(u"502"); }, kRinging | kTalking, u"502"},
      {"it gives up", [&] { phone.giveUp(); }, kTalking, u""},
      {"call ends", [&] { phone.endCall(); }, 0, u""},
      {"withheld ring", [&] { phone.ringIn(u""); }, kRinging, u""},
      {"gives up", [&] { phone.giveUp(); }, 0, u""},
  };
  for (const auto& s : steps) {
    s.act();
    phone.settle();
    EXPECT_EQ(status(), s.status) << s.step;
    EXPECT_EQ(number(), s.number) << s.step;
  }
  EXPECT_THAT(outcomes(),
              ElementsAre("ring 501234567", "answered", "ring 502", "gave up", "ended", "ring withheld", "gave up"));
}

// Events carry the time their input was given, not when the phone's thread handled it: nothing
// settles before the last advance, yet the ring keeps 5000. The rejection comes between key down
// and key up, so the phone acts on the press, not the release.
TEST_F(SimulatedPhoneTest, LogsEveryEventWithTheTimeItWasGiven) {
  phone.ringIn(u"501234567");
  clock.advance(100);
  press(VK_TSOFT2);
  clock.advance(5);
  press(VK_TEND);
  phone.settle();
  EXPECT_THAT(log, ElementsAre(Pair(5000, "ring 501234567"), Pair(5100, "key 0x71 down"), Pair(5100, "rejected"),
                               Pair(5100, "key 0x71 up"), Pair(5105, "key 0x73 down"), Pair(5105, "key 0x73 up")));
}

// The number is the caller's as it came, in the event and in the phone's state;
// only its transcript line escapes it.
TEST_F(SimulatedPhoneTest, EventsCarryTheNumberAsItCameAndTheirLinesEscapeIt) {
  phone.ringIn(u"+1555\x1b[2J\nend 0");
  phone.settle();
  EXPECT_EQ(number(), u"+1555\x1b[2J\nend 0");
  press(VK_TSOFT2);
  phone.settle();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front(), (PhoneEvent{PhoneEvent::Kind::Ring, "+1555\x1b[2J\nend 0"}));
  EXPECT_EQ(events[1], (PhoneEvent{PhoneEvent::Kind::KeyDown, {}, {}, VK_TSOFT2}));
  EXPECT_EQ(log.front().second, "ring +1555\\x1B[2J\\nend 0");
  EXPECT_THAT(outcomes(), ElementsAre("ring +1555\\x1B[2J\\nend 0", "rejected"));
}

TEST_F(SimulatedPhoneTest, CommandsThatFindNoCallAreLoggedAndChangeNothing) {
  phone.answerByHand();
  phone.giveUp();
  phone.endCall();
  phone.ringIn(u"501");
  phone.ringIn(u"502");  // one call rings already
  phone.settle();
  EXPECT_THAT(outcomes(), ElementsAre("answer ignored", "give up ignored", "end ignored", "ring 501", "ring ignored"));
  EXPECT_EQ(status(), kRinging);
  EXPECT_EQ(number(), u"501");
}

TEST_F(SimulatedPhoneTest, RingingNotificationFindsTheNumberAlreadyPublished) {
  struct Seen {
    std::u16string number;
    std::thread::id thread;
  };
  std::vector<Seen> seen;
  // Reads the number at the moment the notification is posted, so a number published after the
  // status would be seen as empty. This runs on the phone's thread, so seen is read only after
  // settle().
  MessagePoster replaced = setMessagePoster([&](HWND, UINT, WPARAM, LPARAM) {
    seen.push_back({number(), std::this_thread::get_id()});
    return TRUE;
  });
  // The mask limits the notification to changes of the ringing bit, so the single ring gives one
  // post.
  NOTIFICATIONCONDITION condition{REG_CT_ANYCHANGE, kRinging, {0}};
  HREGNOTIFY handle = nullptr;
  RegistryNotifyWindow(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, nullptr, 10001, 0, &condition, &handle);

  phone.ringIn(u"501234567");
  phone.settle();
  RegistryCloseNotification(handle);
  // The lambda refers to the local seen, so it must be replaced before the test returns.
  setMessagePoster(std::move(replaced));

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].number, u"501234567");
  EXPECT_NE(seen[0].thread, std::this_thread::get_id()) << "posted from the phone's thread";
}

// Stopping drains the queue, so the ring is logged without settle(). Later input is dropped,
// settle() still returns and the registry keeps its last status. The fixture's destructor then
// calls stop() again.
TEST_F(SimulatedPhoneTest, StoppedPhoneTakesNoMoreCommandsOrKeys) {
  phone.ringIn(u"501");
  phone.stop();
  EXPECT_THAT(outcomes(), ElementsAre("ring 501")) << "what was queued is handled before stopping";
  phone.giveUp();
  press(VK_TEND);
  phone.settle();
  EXPECT_THAT(outcomes(), ElementsAre("ring 501"));
  EXPECT_EQ(status(), kRinging);
}

}  // namespace
