// The whole program through GNOME Calls: tervalo --phone calls, headless, on the
// session bus where the real gnome-calls runs, its cellular calls from the
// ModemManager rig's fake modem and its SIP calls from baresip.

#include "tests/support/calls/gnome_calls_rig.h"
#include "tests/support/calls/sip_caller.h"
#include "tests/support/line_run_test.h"
#include "tests/support/modem/modem_manager_rig.h"
#include "tests/support/temporary_data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr unsigned kActive = 1;
constexpr unsigned kIncoming = 5;

// For a run where every operation should succeed: no line tells a failure.
void expectNoFailure(const std::vector<std::string>& events) {
  for (const std::string& event : events) EXPECT_THAT(event, ::testing::Not(::testing::HasSubstr("failed")));
}

class CallsRunTest : public LineRunTest {
protected:
  void SetUp() override {
    try {
      modems = std::make_unique<ModemManagerRig>();
      calls = std::make_unique<GnomeCallsRig>(modems->busAddress());
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
  }

  // The program following GNOME Calls.
  std::unique_ptr<HeadlessRun> start() {
    auto program = launchOn("calls", "DBUS_SESSION_BUS_ADDRESS=" + calls->busAddress());
    EXPECT_TRUE(program->waitForEvent("calls: following GNOME Calls at " + calls->owner()));
    return program;
  }

  // Waits until GNOME Calls shows no call, ended ones included.
  void waitForNoCalls() {
    ASSERT_TRUE(calls->waitForCalls([](const auto& shown) { return shown.empty(); }, 30s));
  }

  FakeAtModem& modem() { return modems->modem(); }

  // For a failure: what the program and GNOME Calls said.
  std::string said(const HeadlessRun& program) {
    return ::testing::PrintToString(program.events()) + ::testing::PrintToString(program.errors()) + calls->failure("");
  }

  std::unique_ptr<ModemManagerRig> modems;
  std::unique_ptr<GnomeCallsRig> calls;
};

// One program, callers in turn: an accepted one answered (ATA), a rejected one
// hung up, then in Silent an unlisted and a withheld one rejected.
TEST_F(CallsRunTest, CellularCallersAreAnsweredAndRejectedByTheLists) {
  auto program = start();
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("ring +48501234567")) << said(*program);
  ASSERT_TRUE(program->waitForEvent("answered"));
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA"));
  modems->hangUpAll();  // the user ends the call
  ASSERT_TRUE(program->waitForEvent("ended"));
  waitForNoCalls();

  modem().clearCommands();
  modem().ring("+48600111222");
  ASSERT_TRUE(program->waitForEvent("ring +48600111222"));
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_THAT(modem().callCommands(), ElementsAre(hangUpOfTheOnlyCall()));
  waitForNoCalls();

  goSilent(*program);
  for (const std::string number : {"+15550001111", ""}) {
    SCOPED_TRACE(number);
    modem().clearCommands();
    modem().ring(number);
    ASSERT_TRUE(program->waitForEvent(number.empty() ? "ring withheld" : "ring " + number));
    ASSERT_TRUE(program->waitForEvent("rejected"));
    EXPECT_THAT(modem().callCommands(), ElementsAre(hangUpOfTheOnlyCall()));
    waitForNoCalls();
  }
  expectNoFailure(finish(*program));
}

// The user answers on the dialer during the delay: the call stays in progress,
// and the delay's end sends nothing.
TEST_F(CallsRunTest, AnAnswerByHandDuringTheDelayIsNotUndone) {
  data.write("Documents and Settings/01Acceptdelay.txt", "3000\n");
  auto program = start();
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("ring +48501234567"));
  std::string path;
  ASSERT_TRUE(calls->waitForCalls(
      [&](const auto& shown) {
        if (shown.size() != 1 || shown[0].state != kIncoming) return false;
        path = shown[0].path;
        return true;
      },
      30s));
  calls->act(path, "Accept");
  ASSERT_TRUE(program->waitForEvent("answered"));
  program->send("wait 4000\n");  // past the delay's end
  auto events = finish(*program);
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA")) << ::testing::PrintToString(events);
  auto shown = calls->calls();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].state, kActive);
}

// An answer the modem refuses ends the call (ModemManager drops it): GNOME
// Calls' reply says nothing, the state that follows is the answer's failure.
TEST_F(CallsRunTest, AnAnswerThatEndsTheCallIsItsFailure) {
  auto program = start();
  modem().refuseAnswer();
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("answer failed: the call ended")) << said(*program);
  ASSERT_TRUE(program->waitForEvent("gave up"));
  waitForNoCalls();
  finish(*program);
}

// A second call while one is in progress GNOME Calls hangs up itself: told, not
// fought, it gave up for the program.
TEST_F(CallsRunTest, ASecondCellularCallHungUpByGnomeCallsGaveUp) {
  auto program = start();
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("answered"));
  modem().waitingCall("+15559876543");
  ASSERT_TRUE(program->waitForEvent("ring +15559876543")) << said(*program);
  ASSERT_TRUE(program->waitForEvent("gave up")) << said(*program);
  expectNoFailure(finish(*program));
}

// SIP callers by their user part: a listed number answered (baresip's call
// established), a rejected one refused, and in Silent a user part that is no
// number decided as any unlisted caller: rejected.
TEST_F(CallsRunTest, SipCallersAreDecidedByTheirUserPart) {
  auto program = start();
  const std::string target = "sip:calls@" + calls->sipAddress();

  SipCaller accepted(calls->sipHost(), "+48501234567");
  accepted.dial(target);
  ASSERT_TRUE(program->waitForEvent("ring +48501234567"));
  ASSERT_TRUE(program->waitForEvent("answered"));
  EXPECT_TRUE(accepted.waitFor("Call established", 30s)) << accepted.output();
  accepted.hangUp();
  ASSERT_TRUE(program->waitForEvent("ended"));
  waitForNoCalls();

  SipCaller refused(calls->sipHost(), "600111222");
  refused.dial(target);
  ASSERT_TRUE(program->waitForEvent("ring 600111222"));
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_TRUE(refused.waitFor("480", 30s)) << refused.output();
  waitForNoCalls();

  goSilent(*program);
  SipCaller named(calls->sipHost(), "alice");
  named.dial(target);
  ASSERT_TRUE(program->waitForEvent("ring alice"));
  ASSERT_TRUE(program->waitForEvent("rejected"));
  EXPECT_TRUE(named.waitFor("480", 30s)) << named.output();
  finish(*program);
}

// GNOME Calls stopped and started again while idle, then during a ring (it
// hangs the call up as it goes): each start is followed, and the next call is
// answered.
TEST_F(CallsRunTest, GnomeCallsStartedAgainIsFollowedWhetherIdleOrRinging) {
  data.write("Documents and Settings/01Acceptdelay.txt", "5000\n");
  auto program = start();
  calls->stopCalls();
  ASSERT_TRUE(program->waitForEvent("calls: GNOME Calls is not running"));
  ASSERT_NO_THROW(calls->startCalls());
  ASSERT_TRUE(program->waitForEvent("calls: following GNOME Calls at " + calls->owner()));

  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("ring +48501234567"));
  calls->stopCalls();
  ASSERT_TRUE(program->waitForEvent("gave up"));
  ASSERT_TRUE(program->waitForEvent("calls: GNOME Calls is not running"));
  modems->hangUpAll();
  modems->deleteEndedCalls();
  modem().clearCommands();
  ASSERT_NO_THROW(calls->startCalls());
  ASSERT_TRUE(program->waitForEvent("calls: following GNOME Calls at " + calls->owner()));

  data.write("Documents and Settings/01Acceptdelay.txt", "100\n");
  modem().ring("+48501234567");
  ASSERT_TRUE(program->waitForEvent("ring +48501234567"));
  ASSERT_TRUE(program->waitForEvent("answered", 30s));
  EXPECT_THAT(modem().callCommands(), ElementsAre("ATA"));
  finish(*program);
}

// Absent at the start, GNOME Calls is started once by D-Bus activation; on a
// bus that offers no such service that fails, with one line, and the program
// waits for it.
TEST(CallsAbsentTest, OneStartIsTriedAndItsFailureTold) {
  TemporaryDataFolder data;
  TemporaryDataFolder runtime;
  ScratchFolder folder("tervalo-calls-absent");
  std::unique_ptr<PrivateBus> bus;
  try {
    bus = std::make_unique<PrivateBus>(folder.path());
  } catch (const std::exception& failure) {
    FAIL() << failure.what();
  }
  HeadlessRun program(data.path(), runtime.path(), {"--phone", "calls"},
                      {"DBUS_SESSION_BUS_ADDRESS=" + bus->address()});
  ASSERT_TRUE(program.waitForEvent("calls: GNOME Calls is not running"));
  ASSERT_TRUE(program.waitForEvent(
      "calls: cannot start GNOME Calls: The name org.gnome.Calls was not provided by any .service files"));
  int exitStatus = -1;
  auto events = program.finish(exitStatus);
  EXPECT_EQ(exitStatus, 0);
  // Tried once, told once: no retries behind the program's back.
  EXPECT_EQ(std::count(events.begin(), events.end(), "calls: GNOME Calls is not running"), 1)
      << ::testing::PrintToString(events);
  EXPECT_EQ(
      std::count_if(events.begin(), events.end(),
                    [](const std::string& event) { return event.starts_with("calls: cannot start GNOME Calls"); }),
      1)
      << ::testing::PrintToString(events);
}

}  // namespace
