// The modem back end in this process, against the real ModemManager driving a
// fake AT modem: what it publishes, and what the keys make it send.

#include "device/modem/modem_phone.h"
#include "device/session/transcript_lines.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"
#include "tests/support/modem/modem_manager_rig.h"
#include "tests/support/modem/phone_log_record.h"
#include "tests/support/modem/phone_state_probe.h"
#include "tests/support/modem/private_bus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::Not;

constexpr DWORD kRinging = PHONE_STATUS_INCOMING_CALL;
constexpr DWORD kTalking = PHONE_STATUS_CALL_TALKING;
constexpr int kCallActive = 4;
// Bounds of the waits: far above what a call takes, for a machine under load.
constexpr std::chrono::milliseconds kLimit = 30s;

class ModemPhoneTest : public ::testing::Test {
protected:
  // A rig that can't start throws from its constructor; FAIL() turns that into a fatal failure
  // carrying the message, and GoogleTest then skips the test body but still runs TearDown. The
  // phone isn't made here, because the tests differ in the modem they name.
  void SetUp() override {
    try {
      rig_ = std::make_unique<ModemManagerRig>();
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
  }

  // phone_ is still null when SetUp failed, hence the check. The phone's callback writes to log_,
  // which is declared after phone_ and so destroyed before it: stop the phone here, while both
  // exist.
  void TearDown() override {
    if (phone_) phone_->stop();
  }

  ModemManagerRig& rig() { return *rig_; }
  FakeAtModem& modem() { return rig_->modem(); }

  void startPhone(const std::string& modemId = "") {
    phone_ = std::make_unique<ModemPhone>(ModemSettings{rig_->busAddress(), modemId},
                                          [this](DWORD, const PhoneEvent& event) { log_.add(phoneEventLine(event)); });
  }

  std::vector<std::string> log() { return log_.lines(); }

  // Matches the whole line, where logLineStarting needs just its beginning. An empty result from
  // waitFor means that nothing matched within kLimit.
  bool waitForLog(const std::string& line) {
    return !log_.waitFor([&line](const std::string& seen) { return seen == line; }, kLimit).empty();
  }

  // Some line starting so, or "" when none came.
  std::string logLineStarting(const std::string& start) {
    return log_.waitFor([&start](const std::string& seen) { return seen.starts_with(start); }, kLimit);
  }

  void answerFirstCall(const std::string& caller) {
    modem().ring(caller);
    ASSERT_TRUE(waitForStatus(kRinging, kRinging));
    pressKeys({VK_TSOFT1, VK_TTALK});
    ASSERT_TRUE(waitForStatus(kRinging | kTalking, kTalking));
  }

  // Declared first so that it is destroyed last: the phone is given this rig's bus address and
  // must not outlive the bus.
  std::unique_ptr<ModemManagerRig> rig_;
  std::unique_ptr<ModemPhone> phone_;
  PhoneLogRecord log_;
};

TEST_F(ModemPhoneTest, ARingPublishesTheNumberAndTheAnswerKeysAcceptIt) {
  startPhone();
  ASSERT_TRUE(waitForLog("modem: using " + rig().modemPath()));
  modem().ring("+15551234567");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+15551234567");

  modem().clearCommands();
  pressKeys({VK_TSOFT1, VK_TTALK});
  EXPECT_TRUE(modem().waitForCommand("ATA", kLimit));
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, kTalking));
  EXPECT_EQ(callerNumber(), u"");
  EXPECT_THAT(modem().callCommands(), ::testing::ElementsAre("ATA"))
      << "the Talk after the soft key finds nothing ringing";

  pressKeys({VK_TEND});
  EXPECT_TRUE(waitForStatus(kTalking, 0));
  EXPECT_TRUE(waitForLog("ended"));
}

TEST_F(ModemPhoneTest, TheRingingBitWaitsForTheNumberOrOneSecond) {
  startPhone();
  ASSERT_TRUE(waitForLog("modem: using " + rig().modemPath()));

  // RING first, +CLIP later: the bit comes with the number. Which of the two
  // raised it is told by the line's log ("ring NUMBER" or "ring withheld"), not
  // by a clock, so a slow machine can't make it look otherwise.
  modem().ring("+15551234567", true);
  // Well inside the one second after which the bit would come without a number, so a bit seen here
  // was raised too early.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(phoneStatus() & kRinging, 0u) << "raised before the number came";
  modem().sendNumber();
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(logLineStarting("ring "), "ring +15551234567") << "the second raised it, not the number";
  EXPECT_EQ(callerNumber(), u"+15551234567");
  // The bit has to drop before the next ring, or the wait for the withheld call would be met at
  // once by this one.
  modem().callerGivesUp();
  ASSERT_TRUE(waitForStatus(kRinging, 0));
  EXPECT_TRUE(waitForLog("gave up"));

  // A withheld caller: the bit comes a second after the call, with no number.
  const auto withheldRang = std::chrono::steady_clock::now();
  modem().ring("");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  // Only a lower bound, 100 ms under the nominal second: a loaded machine can make the bit late,
  // never early. The clock was read before the ring, so the time measured includes the ring
  // itself.
  EXPECT_GE(std::chrono::steady_clock::now() - withheldRang, 900ms);
  EXPECT_EQ(callerNumber(), u"");
  EXPECT_TRUE(waitForLog("ring withheld"));
}

TEST_F(ModemPhoneTest, ARefusedAnswerIsLoggedAndTheStateFollowsTheModem) {
  startPhone();
  ASSERT_TRUE(waitForLog("modem: using " + rig().modemPath()));
  modem().refuseAnswer();
  modem().ring("+15551234567");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  pressKeys({VK_TSOFT1, VK_TTALK});
  // Found by its beginning, since the rest is the error's own text; an empty string means no such
  // line came.
  std::string failure = logLineStarting("answer failed: ");
  EXPECT_NE(failure, "") << ::testing::PrintToString(log());
  EXPECT_THAT(failure, Not(::testing::HasSubstr("5551234567"))) << "the number stays out of error lines";
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, 0)) << "ModemManager ends a call whose ATA failed";
}

TEST_F(ModemPhoneTest, AModemOtherThanTheOneNamedIsLeftAlone) {
  startPhone("7");
  EXPECT_TRUE(waitForLog("modem: no voice modem"));
  modem().ring("+15551234567");
  // Nothing announces that a ring was ignored, so there is no event to wait for; the status is
  // read after a short pause instead.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(phoneStatus(), 0u);
}

TEST_F(ModemPhoneTest, ModemManagerGoingAwayDuringARingLeavesTheLineIdleUntilItComesBack) {
  startPhone(rig().modemPath());
  ASSERT_TRUE(waitForLog("modem: using " + rig().modemPath()));
  modem().ring("+15551234567");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));

  // The service goes while the call still rings, so no call-ended event can be counted on to clear
  // the bit; the phone has to drop it because ModemManager left.
  rig().stopModemManager();
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, 0));
  EXPECT_TRUE(waitForLog("modem: ModemManager is not running"));
  pressKeys({VK_TSOFT1, VK_TTALK});  // nothing to answer, nothing breaks

  ASSERT_NO_THROW(rig().startModemManager());
  ASSERT_TRUE(waitForLog("modem: using " + rig().modemPath()));
  // The ATA awaited below must belong to the second call.
  modem().clearCommands();
  modem().ring("+15557654321");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+15557654321");
  pressKeys({VK_TSOFT1, VK_TTALK});
  EXPECT_TRUE(modem().waitForCommand("ATA", kLimit));
  // Asks ModemManager for its own view of the call, not the status the phone publishes: a call in
  // state 4 shows that the answer took effect there.
  EXPECT_TRUE(rig().waitForCalls(
      [](const auto& calls) {
        return std::any_of(calls.begin(), calls.end(), [](const auto& call) { return call.state == kCallActive; });
      },
      kLimit));
}

// The bus itself going away (a restart of the system bus): the line goes with
// it, the bus is looked for again at once and every 5 s, with one line, and
// once it is back the modem is used again.
TEST_F(ModemPhoneTest, TheBusGoingAwayAndComingBackIsFollowed) {
  startPhone();
  const std::string used = "modem: using " + rig().modemPath();
  ASSERT_TRUE(waitForLog(used));
  modem().ring("+15551234567");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));

  rig().stopBus();
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, 0));
  EXPECT_NE(logLineStarting("modem: cannot connect to the bus: "), "") << ::testing::PrintToString(log());
  ASSERT_NO_THROW(rig().start());
  auto usedTwice = [&] {
    auto lines = log();
    return std::count(lines.begin(), lines.end(), used) == 2;
  };
  ASSERT_TRUE(waitUntil(usedTwice, kLimit)) << ::testing::PrintToString(log());
  modem().clearCommands();
  modem().ring("+15557654321");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+15557654321");
  pressKeys({VK_TSOFT1, VK_TTALK});
  EXPECT_TRUE(modem().waitForCommand("ATA", kLimit));
}

}  // namespace
