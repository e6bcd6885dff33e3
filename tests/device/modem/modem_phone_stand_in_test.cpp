// The modem back end against python3-dbusmock standing in for ModemManager, for
// what needs exact D-Bus timing: a call gone between its signal and our use of
// it, and a method refused. Each time the program goes on, logs one line with
// the operation and the error's message, and keeps following the modem.

#include "device/modem/modem_phone.h"
#include "device/session/transcript_lines.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"
#include "tests/support/modem/modem_manager_stand_in.h"
#include "tests/support/modem/phone_log_record.h"
#include "tests/support/modem/phone_state_probe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr DWORD kRinging = PHONE_STATUS_INCOMING_CALL;
constexpr DWORD kTalking = PHONE_STATUS_CALL_TALKING;
constexpr std::chrono::milliseconds kLimit = 30s;  // far above a call's pace, for a loaded machine
constexpr const char* kFirstCall = "/org/freedesktop/ModemManager1/Call/0";
constexpr const char* kNextCall = "/org/freedesktop/ModemManager1/Call/1";
constexpr const char* kCaller = "+15551234567";

// How the first call goes wrong, and how the stand-in ends it afterwards.
enum class Fault { VanishedBeforeRead, VanishedBeforeAnswer, AnswerRefused };

struct FaultCase {
  const char* name;
  Fault fault;
  const char* failedLine;  // how the log line starts
  const char* message;     // what its error's message holds
};

class ModemPhoneFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
  void SetUp() override {
    try {
      standIn_ = std::make_unique<ModemManagerStandIn>();
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
    phone_ = std::make_unique<ModemPhone>(ModemSettings{standIn_->busAddress(), ""},
                                          [this](DWORD, const PhoneEvent& event) {
                                            {
                                              std::lock_guard lock(eventsMutex_);
                                              events_.push_back(event);
                                            }
                                            log_.add(phoneEventLine(event));
                                          });
    ASSERT_TRUE(waitForLog([](const std::string& line) {
      return line == std::string("modem: using ") + ModemManagerStandIn::modemPath;
    })) << ::testing::PrintToString(log());
  }

  void TearDown() override {
    if (phone_) phone_->stop();
  }

  std::vector<std::string> log() { return log_.lines(); }
  std::vector<PhoneEvent> events() {
    std::lock_guard lock(eventsMutex_);
    return events_;
  }
  bool waitForLog(const std::function<bool(const std::string&)>& accepts) { return !log_.waitFor(accepts, kLimit).empty(); }

  std::unique_ptr<ModemManagerStandIn> standIn_;
  std::unique_ptr<ModemPhone> phone_;
  PhoneLogRecord log_;
  std::mutex eventsMutex_;
  std::vector<PhoneEvent> events_;  // the phone's thread adds, the test reads
};

TEST_P(ModemPhoneFaultTest, TheProgramGoesOnWithOneLineAndTheStateFollowsTheModem) {
  const FaultCase& row = GetParam();
  ModemManagerStandIn& standIn = *standIn_;
  switch (row.fault) {
    case Fault::VanishedBeforeRead:
      standIn.announceVanished(kFirstCall);
      break;
    case Fault::VanishedBeforeAnswer:
      standIn.ring(kFirstCall, kCaller);
      ASSERT_TRUE(waitForStatus(kRinging, kRinging));
      standIn.vanish(kFirstCall);
      pressKeys({VK_TSOFT1, VK_TTALK});
      break;
    case Fault::AnswerRefused:
      standIn.ring(kFirstCall, kCaller,
                   ModemManagerStandIn::acceptRefused("org.freedesktop.ModemManager1.Error.Core.Unauthorized",
                                                      "Not authorized to control the call"));
      ASSERT_TRUE(waitForStatus(kRinging, kRinging));
      pressKeys({VK_TSOFT1, VK_TTALK});
      break;
  }
  auto failed = [](const std::string& line) { return line.find(" failed: ") != std::string::npos; };
  ASSERT_TRUE(waitForLog(failed)) << ::testing::PrintToString(log());

  // The failed call ends; the next one rings and is answered as usual.
  if (row.fault == Fault::AnswerRefused) {
    EXPECT_EQ(phoneStatus() & kRinging, kRinging) << "the refused call still rings in the modem";
    standIn.terminate(kFirstCall);
  }
  if (row.fault != Fault::VanishedBeforeRead) standIn.deleteCall(kFirstCall);
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, 0));
  standIn.ring(kNextCall, "+15557654321");
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+15557654321");
  pressKeys({VK_TSOFT1, VK_TTALK});
  EXPECT_TRUE(waitForStatus(kRinging | kTalking, kTalking));
  EXPECT_TRUE(waitForLog([](const std::string& line) { return line == "answered"; }));

  std::vector<std::string> failures;
  for (const std::string& line : log())
    if (failed(line)) failures.push_back(line);
  ASSERT_EQ(failures.size(), 1u) << ::testing::PrintToString(log());
  EXPECT_THAT(failures[0], ::testing::StartsWith(row.failedLine));
  EXPECT_THAT(failures[0], ::testing::HasSubstr(row.message));
  EXPECT_EQ(failures[0].find('\n'), std::string::npos) << "one line, whatever the service puts after its message";
  EXPECT_THAT(failures[0], ::testing::Not(::testing::HasSubstr("5551234567"))) << "the number stays out of error lines";
}

// The caller's number and the bus's messages come from outside: the event carries
// them as they came, the transcript's line escapes them, so neither can end the line
// (and forge the next) nor steer a terminal.
TEST_F(ModemPhoneFaultTest, TheNumberAndTheBusMessageComeTypedAndTheirLinesEscapeThem) {
  const std::string number = "+1555\x1b[2J\nend 0";
  // Python's escapes: the stand-in's message holds an escape character and a line feed.
  standIn_->ring(kFirstCall, number,
                 ModemManagerStandIn::acceptRefused("org.freedesktop.ModemManager1.Error.Core.Unauthorized",
                                                    "Not\\x1b[2J authorized\\nend 0"));
  ASSERT_TRUE(waitForStatus(kRinging, kRinging));
  EXPECT_EQ(callerNumber(), u"+1555\x1b[2J\nend 0") << "the program reads the number as it came";
  pressKeys({VK_TSOFT1, VK_TTALK});
  ASSERT_TRUE(waitForLog([](const std::string& line) { return line.starts_with("answer failed: "); }))
      << ::testing::PrintToString(log());

  auto lines = log();
  EXPECT_THAT(lines, ::testing::Contains("ring +1555\\x1B[2J\\nend 0"));
  EXPECT_THAT(lines, ::testing::Contains("answer failed: Not\\x1B[2J authorized\\nend 0"));
  EXPECT_THAT(lines, ::testing::Not(::testing::Contains("end 0")));
  EXPECT_THAT(events(), ::testing::Contains(PhoneEvent{PhoneEvent::Kind::Ring, number}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ModemPhoneFaultTest,
    ::testing::Values(FaultCase{"VanishedBeforeRead", Fault::VanishedBeforeRead, "reading a call failed: ", ""},
                      FaultCase{"VanishedBeforeAnswer", Fault::VanishedBeforeAnswer, "answer failed: ", ""},
                      FaultCase{"AnswerRefused", Fault::AnswerRefused, "answer failed: ",
                                "Not authorized to control the call"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
