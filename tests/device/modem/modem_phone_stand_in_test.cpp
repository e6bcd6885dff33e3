// The modem back end against python3-dbusmock standing in for ModemManager, for
// what needs exact D-Bus timing: a call gone between its signal and our use of
// it, a method refused or hanging, a number that comes after the call rang
// withheld. Each time the program goes on, logs one line with the operation and
// the error's message, keeps following the call to its end and the modem after.

#include "device/modem/modem_phone.h"
#include "device/session/transcript_lines.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"
#include "tests/support/modem/modem_manager_stand_in.h"
#include "tests/support/modem/phone_log_record.h"
#include "tests/support/modem/phone_state_probe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr DWORD kRinging = PHONE_STATUS_INCOMING_CALL;
constexpr DWORD kTalking = PHONE_STATUS_CALL_TALKING;
constexpr std::chrono::milliseconds kLimit = 30s;  // far above a call's pace, for a loaded machine
constexpr const char* kFirstCall = "/org/freedesktop/ModemManager1/Call/0";
constexpr const char* kNextCall = "/org/freedesktop/ModemManager1/Call/1";
constexpr const char* kCaller = "+15551234567";
constexpr const char* kUnauthorized = "org.freedesktop.ModemManager1.Error.Core.Unauthorized";

class ModemPhoneStandInTest : public ::testing::Test {
protected:
  void SetUp() override {
    try {
      standIn_ = std::make_unique<ModemManagerStandIn>();
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
    phone_ =
        std::make_unique<ModemPhone>(ModemSettings{standIn_->busAddress(), ""}, [this](DWORD, const PhoneEvent& event) {
          {
            std::lock_guard lock(eventsMutex_);
            events_.push_back(event);
          }
          log_.add(phoneEventLine(event));
        });
    ASSERT_TRUE(waitForLine(std::string("modem: using ") + ModemManagerStandIn::modemPath));
  }

  void TearDown() override {
    if (phone_) phone_->stop();
  }

  ModemManagerStandIn& standIn() { return *standIn_; }
  std::vector<std::string> log() { return log_.lines(); }
  std::vector<PhoneEvent> events() {
    std::lock_guard lock(eventsMutex_);
    return events_;
  }
  bool waitForLog(const std::function<bool(const std::string&)>& accepts) {
    return !log_.waitFor(accepts, kLimit).empty();
  }
  bool waitForLine(const std::string& wanted) {
    return waitForLog([&wanted](const std::string& line) { return line == wanted; });
  }
  // Where the first line `accepts` takes is in the log, or -1.
  long positionOf(const std::function<bool(const std::string&)>& accepts) {
    auto lines = log();
    auto found = std::find_if(lines.begin(), lines.end(), accepts);
    return found == lines.end() ? -1 : found - lines.begin();
  }

  std::unique_ptr<ModemManagerStandIn> standIn_;
  std::unique_ptr<ModemPhone> phone_;
  PhoneLogRecord log_;
  std::mutex eventsMutex_;
  std::vector<PhoneEvent> events_;  // the phone's thread adds, the test reads
};

bool isFailure(const std::string& line) { return line.find(" failed: ") != std::string::npos; }

// A row's test is named by the row.
template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// How the first call goes wrong, and what the transcript says of it after the line of the failure.
enum class Fault { VanishedBeforeRead, VanishedBeforeAnswer, AnswerRefused, RejectRefused };

struct FaultCase {
  const char* name;
  Fault fault;
  const char* failedLine;  // how the line of the failure starts
  const char* message;     // what its error's message holds
  const char* follows;     // the call's end, once the caller gives up; "" for a call gone without a word
};

class ModemPhoneFaultTest : public ModemPhoneStandInTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ModemPhoneFaultTest, TheProgramGoesOnWithOneLineAndFollowsTheCallToItsEnd) {
  const FaultCase& row = GetParam();
  const std::string refused = ModemManagerStandIn::refusal(kUnauthorized, "Not authorized to control the call");
  switch (row.fault) {
    case Fault::VanishedBeforeRead: standIn().announceVanished(kFirstCall); break;
    case Fault::VanishedBeforeAnswer:
      standIn().ring(kFirstCall, kCaller);
      ASSERT_TRUE(waitForStatus(kRinging, kRinging));
      standIn().vanish(kFirstCall);
      pressKeys({VK_TSOFT1, VK_TTALK});
      break;
    case Fault::AnswerRefused:
      standIn().ring(kFirstCall, kCaller, refused);
      ASSERT_TRUE(waitForStatus(kRinging, kRinging));
      pressKeys({VK_TSOFT1, VK_TTALK});
      break;
    case Fault::RejectRefused:
      standIn().ring(kFirstCall, kCaller, ModemManagerStandIn::acceptAnswers, refused);
      ASSERT_TRUE(waitForStatus(kRinging, kRinging));
      pressKeys({VK_TSOFT2, VK_TEND});
      break;
  }
  ASSERT_TRUE(waitForLog(isFailure)) << ::testing::PrintToString(log());

  // The refused call still rings; its caller gives up, and that is its end.
  if (*row.follows) {
    EXPECT_EQ(phoneStatus() & kRinging, kRinging) << "the refused call still rings in the modem";
    standIn().callerGivesUp(kFirstCall);
    EXPECT_TRUE(waitForLine(row.follows)) << ::testing::PrintToString(log());
  }
  if (row.fault != Fault::VanishedBeforeRead) standIn().deleteCall(kFirstCall);
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, 0));
  // The next one rings and is answered as usual.
  standIn().ring(kNextCall, "+15557654321");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+15557654321");
  pressKeys({VK_TSOFT1, VK_TTALK});
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, kTalking));
  EXPECT_TRUE(waitForLine("answered"));

  std::vector<std::string> failures, outcomes;
  for (const std::string& line : log()) {
    if (isFailure(line)) failures.push_back(line);
    if (line == "answered" || line == "rejected" || line == "gave up" || line == "ended") outcomes.push_back(line);
  }
  ASSERT_EQ(failures.size(), 1u) << ::testing::PrintToString(log());
  EXPECT_THAT(failures[0], ::testing::StartsWith(row.failedLine));
  EXPECT_THAT(failures[0], HasSubstr(row.message));
  EXPECT_EQ(failures[0].find('\n'), std::string::npos) << "one line, whatever the service puts after its message";
  EXPECT_THAT(failures[0], Not(HasSubstr("5551234567"))) << "the number stays out of error lines";
  std::vector<std::string> expected;
  if (*row.follows) expected.push_back(row.follows);
  expected.push_back("answered");
  EXPECT_EQ(outcomes, expected) << ::testing::PrintToString(log());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ModemPhoneFaultTest,
    ::testing::Values(FaultCase{"VanishedBeforeRead", Fault::VanishedBeforeRead, "reading a call failed: ", "", ""},
                      FaultCase{"VanishedBeforeAnswer", Fault::VanishedBeforeAnswer, "answer failed: ", "", ""},
                      FaultCase{"AnswerRefused", Fault::AnswerRefused,
                                "answer failed: ", "Not authorized to control the call", "gave up"},
                      FaultCase{"RejectRefused", Fault::RejectRefused,
                                "reject failed: ", "Not authorized to control the call", "gave up"}),
    rowName<FaultCase>);

// An answer that waits on the user's authorisation outlasts its 5 s: the
// failure is told, and when ModemManager carries it out after all, the call is
// answered as any other.
TEST_F(ModemPhoneStandInTest, AnAnswerCarriedOutAfterItsTimeOutIsAnswered) {
  standIn().ring(kFirstCall, kCaller, ModemManagerStandIn::acceptAnswersAfter(8));
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  pressKeys({VK_TSOFT1, VK_TTALK});
  ASSERT_TRUE(waitForLine("answer failed: Timeout was reached")) << ::testing::PrintToString(log());
  ASSERT_TRUE(waitForStatus(kRinging | kTalking, kTalking));
  EXPECT_TRUE(waitForLine("answered"));
  EXPECT_LT(positionOf(isFailure), positionOf([](const std::string& line) { return line == "answered"; }));
}

// A number that comes after the call rang withheld rings it again with the
// number, which the program then reads; once a key acted on the withheld ring,
// that decision stands and nothing rings again.
class ModemPhoneLateNumberTest : public ModemPhoneStandInTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ModemPhoneLateNumberTest, ItRingsAgainWithTheNumberUnlessAKeyActedOnTheWithheldRing) {
  const bool rejectedWithheld = GetParam();
  const std::string hangup = rejectedWithheld ? ModemManagerStandIn::refusal(kUnauthorized, "Not authorized")
                                              : ModemManagerStandIn::hangupEnds;
  standIn().ring(kFirstCall, "", ModemManagerStandIn::acceptAnswers, hangup);
  ASSERT_TRUE(waitForLine("ring withheld"));
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"");
  if (rejectedWithheld) {
    pressKeys({VK_TSOFT2, VK_TEND});
    ASSERT_TRUE(waitForLog(isFailure)) << "the call rings on, its hang-up refused";
  }
  standIn().numberComes(kFirstCall, kCaller);
  if (!rejectedWithheld) {
    ASSERT_TRUE(waitForLine(std::string("ring ") + kCaller));
    EXPECT_EQ(callerNumber(), u"+15551234567");
    EXPECT_EQ(phoneStatus() & kRinging, kRinging);
  }
  // The number's change comes before the call's end, on the same connection.
  standIn().callerGivesUp(kFirstCall);
  ASSERT_TRUE(waitForLine("gave up"));
  std::vector<std::string> rings;
  for (const std::string& line : log())
    if (line.starts_with("ring ")) rings.push_back(line);
  if (rejectedWithheld)
    EXPECT_THAT(rings, ::testing::ElementsAre("ring withheld"));
  else
    EXPECT_THAT(rings, ::testing::ElementsAre("ring withheld", std::string("ring ") + kCaller));
}

INSTANTIATE_TEST_SUITE_P(WithheldRing, ModemPhoneLateNumberTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Rejected" : "LeftAlone"); });

// The caller's number and the bus's messages come from outside: the event
// carries them as they came, the transcript's line escapes them, so neither can
// end the line (and forge the next) nor steer a terminal.
struct EscapeCase {
  const char* name;
  const char* number;
  const char* message;
  const char* numberLine;
  const char* messageLine;
};

class ModemPhoneEscapeTest : public ModemPhoneStandInTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ModemPhoneEscapeTest, TheNumberAndTheBusMessageComeTypedAndTheirLinesEscapeThem) {
  const EscapeCase& row = GetParam();
  standIn().ring(kFirstCall, row.number, ModemManagerStandIn::refusal(kUnauthorized, row.message));
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  pressKeys({VK_TSOFT1, VK_TTALK});
  ASSERT_TRUE(waitForLog([](const std::string& line) { return line.starts_with("answer failed: "); }))
      << ::testing::PrintToString(log());

  auto lines = log();
  EXPECT_THAT(lines, Contains(row.numberLine));
  EXPECT_THAT(lines, Contains(row.messageLine));
  EXPECT_THAT(lines, Not(Contains("end 0"))) << "no line forged";
  EXPECT_THAT(events(), Contains(PhoneEvent{PhoneEvent::Kind::Ring, row.number})) << "the event holds it as it came";
}

INSTANTIATE_TEST_SUITE_P(Controls, ModemPhoneEscapeTest,
                         ::testing::Values(EscapeCase{"Escape", "+1555\x1b[2J", "Not\x1b[2J authorized",
                                                      "ring +1555\\x1B[2J", "answer failed: Not\\x1B[2J authorized"},
                                           EscapeCase{"LineBreaks", "+1555\r\nend 0", "Not authorized\r\nend 0",
                                                      "ring +1555\\r\\nend 0",
                                                      "answer failed: Not authorized\\r\\nend 0"}),
                         rowName<EscapeCase>);

// C1 controls (U+009B starts a terminal's command on its own) and bidi controls
// (an override reverses what follows): escaped once the transcript's escaping
// covers them.
INSTANTIATE_TEST_SUITE_P(
    WiderControls, ModemPhoneEscapeTest,
    ::testing::Values(EscapeCase{"C1", "+1555\u009b2J", "Not\u009b2J authorized", "ring +1555\\u{009B}2J",
                                 "answer failed: Not\\u{009B}2J authorized"},
                      EscapeCase{"Bidi", "+1555\u202e7654\u2066", "Not\u202e authorized",
                                 "ring +1555\\u{202E}7654\\u{2066}", "answer failed: Not\\u{202E} authorized"}),
    rowName<EscapeCase>);

}  // namespace
