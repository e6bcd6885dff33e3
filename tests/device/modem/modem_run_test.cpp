// The whole program on a real line: tervalo --phone modem, headless, finding the
// real ModemManager (driving a fake AT modem) where it looks for the system bus.

#include "tests/support/line_run_test.h"
#include "tests/support/modem/modem_manager_rig.h"
#include "tests/support/temporary_data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCallActive = 4;
constexpr int kCallTerminated = 7;

std::string describe(const std::vector<ModemManagerRig::CallState>& calls) {
  std::string text;
  for (const auto& call : calls) text += call.path + " state " + std::to_string(call.state) + "\n";
  return text;
}

class ModemRunTest : public LineRunTest {
protected:
  void SetUp() override { setUp(ModemManagerRig::Start::Now); }

  void setUp(ModemManagerRig::Start start) {
    try {
      rig = std::make_unique<ModemManagerRig>(ModemManagerRig::Log::Debug, start);
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
  }

  // The program on the rig's bus.
  std::unique_ptr<HeadlessRun> launch() { return launchOn("modem", "DBUS_SYSTEM_BUS_ADDRESS=" + rig->busAddress()); }

  // The program on the rig's modem, once it has found it (and is in Silent, if asked).
  std::unique_ptr<HeadlessRun> start(bool silent = false) {
    auto program = launch();
    EXPECT_TRUE(program->waitForEvent("modem: using " + rig->modemPath()));
    if (silent) goSilent(*program);
    return program;
  }

  FakeAtModem& modem() { return rig->modem(); }

  std::unique_ptr<ModemManagerRig> rig;
};

TEST_F(ModemRunTest, AnAcceptedCallerIsAnsweredAndInSilentAWaitingCallEndsAlone) {
  auto program = start(true);
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("ring +48501234567"));
  ASSERT_TRUE(program->waitForEvent("answered"));
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA"));

  // Rejected at once by the program, held back until ModemManager has polled the
  // call list: AT+CHLD=12 ends the waiting call alone, where AT+CHUP would drop
  // the one in progress.
  modem().waitingCall("+15559876543");
  ASSERT_TRUE(program->waitForEvent("ring +15559876543"));
  EXPECT_TRUE(modem().waitForCommand("AT+CHLD=12", 30s));
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA", "AT+CHLD=12"));
  EXPECT_TRUE(rig->waitForCalls(
      [](const auto& calls) {
        auto stateOf = [&](const std::string& path) {
          for (const auto& call : calls)
            if (call.path == path) return call.state;
          return -1;
        };
        return stateOf("/org/freedesktop/ModemManager1/Call/0") == kCallActive &&
               stateOf("/org/freedesktop/ModemManager1/Call/1") == kCallTerminated;
      },
      30s))
      << describe(rig->calls());
  finish(*program);
}

TEST_F(ModemRunTest, ARejectedCallerIsHungUp) {
  auto program = start();
  modem().ring("+48600111222");
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_THAT(modem().callCommands(), ElementsAre(hangUpOfTheOnlyCall()));
  EXPECT_TRUE(
      rig->waitForCalls([](const auto& calls) { return calls.size() == 1 && calls[0].state == kCallTerminated; }, 30s));
  finish(*program);
}

TEST_F(ModemRunTest, AWithheldCallerInSilentIsRejected) {
  auto program = start(true);
  modem().ring("");
  ASSERT_TRUE(program->waitForEvent("ring withheld"));
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_THAT(modem().callCommands(), ElementsAre(hangUpOfTheOnlyCall()));
  finish(*program);
}

// A script's call lines are the simulated phone's: on a real line each is refused
// with a line of its own, and nothing reaches the modem.
TEST_F(ModemRunTest, TheScriptsCallLinesAreRefused) {
  auto program = start();
  program->send("ring 501234567\nanswer\ngiveup\nhangup\n");
  auto events = finish(*program);
  const std::string refusal = ": only the simulated phone takes calls from a script";
  std::vector<std::string> refused;
  for (const std::string& event : events)
    if (event.ends_with(refusal)) refused.push_back(event.substr(0, event.size() - refusal.size()));
  EXPECT_THAT(refused, ElementsAre("ring", "answer", "giveup", "hangup")) << ::testing::PrintToString(events);
  EXPECT_THAT(modem().callCommands(), IsEmpty());
}

// ModemManager notices a ringing caller has gone only at its next call-list
// poll, up to about 4.7 s after the ring: the longest delay there is outlasts
// that, with seconds to spare for a loaded machine.
TEST_F(ModemRunTest, ACallerWhoGivesUpDuringTheWaitGetsNothingSent) {
  data.write("Documents and Settings/01Acceptdelay.txt", "9999\n");
  auto program = start(true);
  modem().ring("+15550001111");
  ASSERT_TRUE(program->waitForEvent("ring +15550001111"));
  modem().callerGivesUp();
  ASSERT_TRUE(program->waitForEvent("gave up", 9s)) << ::testing::PrintToString(finish(*program));
  program->send("wait 6000\n");  // past the delay's end
  auto events = finish(*program);
  EXPECT_THAT(modem().callCommands(), IsEmpty()) << ::testing::PrintToString(events);
}

// How the caller's number reaches ModemManager after the RING.
enum class NumberComes { FromThePoll, ClipLater, Never };

struct DecisionCase {
  const char* name;
  NumberComes number;
  bool silent;
};

class ModemRunDecisionTest : public ModemRunTest, public ::testing::WithParamInterface<DecisionCase> {};

// The number that comes after the call rang withheld decides it, as it would
// have at the ring: the delay outlasts ModemManager's first call-list poll (up
// to about 2.7 s after the RING), so no withheld decision comes first. Each
// caller is decided in turn on one program: an accepted one, a rejected one, and
// one on neither list (withheld when no number comes).
TEST_P(ModemRunDecisionTest, EachCallerIsDecidedByTheNumberItFinallyHas) {
  const DecisionCase& row = GetParam();
  constexpr int delayMs = 4000;
  data.write("Documents and Settings/01Acceptdelay.txt", std::to_string(delayMs) + "\n");
  struct Caller {
    std::string number;
    std::string outcome;
  };
  const std::string unlisted = row.silent ? "rejected" : "gave up";  // "gave up": nothing done, the caller hangs up
  std::vector<Caller> callers;
  if (row.number == NumberComes::Never)
    callers = {{"", unlisted}};
  else
    callers = {{"+48501234567", "answered"}, {"+48600111222", "rejected"}, {"+15550001111", unlisted}};

  auto program = start(row.silent);
  for (const Caller& caller : callers) {
    SCOPED_TRACE(caller.number);
    modem().ring(caller.number, true);
    if (row.number == NumberComes::ClipLater) {
      std::this_thread::sleep_for(1500ms);
      modem().sendNumber();
    }
    ASSERT_TRUE(program->waitForEvent(caller.number.empty() ? "ring withheld" : "ring " + caller.number));
    if (caller.outcome == "gave up") {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs) +
                                  1500ms);  // past the decision, which does nothing
      modem().callerGivesUp();
    }
    ASSERT_TRUE(program->waitForEvent(caller.outcome));
    if (caller.outcome == "answered") {
      rig->hangUpAll();  // as the user does on the phone
      ASSERT_TRUE(program->waitForEvent("ended"));
    }
  }

  auto events = finish(*program);
  std::vector<std::string> outcomes, expected;
  long keys = 0;
  for (const std::string& event : events) {
    if (event == "answered" || event == "rejected" || event == "gave up") outcomes.push_back(event);
    if (event.starts_with("key ")) ++keys;
  }
  for (const Caller& caller : callers) expected.push_back(caller.outcome);
  EXPECT_EQ(outcomes, expected) << ::testing::PrintToString(events);
  // Four key events (two keys down and up) for each call answered or rejected, none for the others.
  EXPECT_EQ(keys,
            4 * std::count_if(callers.begin(), callers.end(), [](const Caller& c) { return c.outcome != "gave up"; }))
      << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ModemRunDecisionTest,
                         ::testing::Values(DecisionCase{"FromThePollAuto", NumberComes::FromThePoll, false},
                                           DecisionCase{"FromThePollSilent", NumberComes::FromThePoll, true},
                                           DecisionCase{"ClipLaterAuto", NumberComes::ClipLater, false},
                                           DecisionCase{"ClipLaterSilent", NumberComes::ClipLater, true},
                                           DecisionCase{"NeverAuto", NumberComes::Never, false},
                                           DecisionCase{"NeverSilent", NumberComes::Never, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ModemRunLateBusTest : public ModemRunTest {
protected:
  void SetUp() override { setUp(ModemManagerRig::Start::Later); }
};

// An autostart that comes before the system bus is ready: the bus is looked
// for every 5 s, with one line for the run of failures, and once it is up (6 s
// after the program started) the first ring is answered.
TEST_F(ModemRunLateBusTest, TheBusIsFollowedOnceItComesAndTheFirstRingIsAnswered) {
  const auto launched = std::chrono::steady_clock::now();
  auto program = launch();
  ASSERT_TRUE(program->waitForEvent("tray NIM_ADD icon 177"))
      << ::testing::PrintToString(program->events()) << ::testing::PrintToString(program->errors());
  std::this_thread::sleep_until(launched + 6s);
  ASSERT_NO_THROW(rig->start());
  ASSERT_TRUE(program->waitForEvent("modem: using " + rig->modemPath()));
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("answered"));
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA"));

  auto events = finish(*program);
  std::vector<std::string> failures;
  for (const std::string& event : events)
    if (event.starts_with("modem: cannot connect to the bus: ")) failures.push_back(event);
  ASSERT_EQ(failures.size(), 1u) << "one line for the run, tried again at 5 s: " << ::testing::PrintToString(events);
  EXPECT_THAT(failures[0], ::testing::EndsWith("; trying again every 5 s"));
}

}  // namespace
