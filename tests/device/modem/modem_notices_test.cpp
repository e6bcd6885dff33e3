// The desktop's notifications of a modem in trouble, from the whole program
// (tervalo --phone modem, headless) with python3-dbusmock's notification
// service on a private session bus and ModemManager stood in for on another.

#include "tests/support/line_run_test.h"
#include "tests/support/modem/modem_manager_stand_in.h"
#include "tests/support/modem/private_bus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kNotifications = "org.freedesktop.Notifications";
constexpr const char* kUnauthorized = "org.freedesktop.ModemManager1.Error.Core.Unauthorized";

// Each test gets its own session bus and notification service. The program runs with that bus's
// address, and its notices are checked in the log the service writes, not through the program's
// own output. The system bus differs from test to test, so each test passes its own to launch().
class ModemNoticesTest : public LineRunTest {
protected:
  // An exception here becomes a fatal failure, on which GoogleTest skips the test's body but still
  // calls TearDown.
  void SetUp() override {
    try {
      session = std::make_unique<PrivateBus>(folder.path());
      service = std::make_unique<DaemonProcess>(
          std::vector<std::string>{"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon", "-l",
                                   folder.at("notify.log")},
          std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + session->address()}, folder.at("dbusmock.out"));
      // A started process has not yet claimed its bus name; without this wait an early notice
      // could find nobody to take it.
      if (!session->waitForOwner(kNotifications, *service, 30s))
        FAIL() << "the notification service did not start: " << service->output();
    } catch (const std::exception& failure) {
      FAIL() << failure.what();
    }
  }
  // The service goes before the bus it is connected to. Either pointer may already be null, after
  // a failed SetUp or a test that stopped the service itself.
  void TearDown() override {
    service.reset();
    session.reset();
  }

  std::unique_ptr<HeadlessRun> launch(const std::string& systemBus) {
    return launchOn("modem", "DBUS_SYSTEM_BUS_ADDRESS=" + systemBus,
                    {"DBUS_SESSION_BUS_ADDRESS=" + session->address()});
  }

  // The Notify calls so far with `summary`.
  int notified(const std::string& summary) const {
    // Opened afresh at each call, so lines added since the last one count; a log that can't be
    // opened gives 0.
    std::ifstream log(folder.at("notify.log"));
    int count = 0;
    // The quotes around the summary keep out a longer text that merely contains the same words.
    for (std::string line; std::getline(log, line);)
      if (line.find(" Notify ") != std::string::npos && line.find('"' + summary + '"') != std::string::npos) {
        // The application's name, 0 for a new notification that replaces none, and the icon. A
        // mismatch fails the test, yet the line still counts.
        EXPECT_NE(line.find("\"Tervalo\" 0 \"org.tervalo.Tervalo\""), std::string::npos) << line;
        ++count;
      }
    return count;
  }
  std::string log() const {
    std::ifstream in(folder.at("notify.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Returns at the first match, so a repeat shows only in a later count by notified().
  bool waitForNotice(const std::string& summary, std::chrono::milliseconds limit) {
    return waitUntil([&] { return notified(summary) > 0; }, limit);
  }

  // Declared first and so destroyed last, after the processes that keep files in it.
  ScratchFolder folder{"tervalo-notices"};
  std::unique_ptr<PrivateBus> session;
  std::unique_ptr<DaemonProcess> service;
};

// The stand-in's refusals: the answer is refused by the authorisation, then the
// modem goes and no other comes.
TEST_F(ModemNoticesTest, ARefusedAnswerAndAModemThatWentAreToldOnceEach) {
  std::unique_ptr<ModemManagerStandIn> standIn;
  try {
    standIn = std::make_unique<ModemManagerStandIn>();
  } catch (const std::exception& failure) {
    FAIL() << failure.what();
  }
  auto program = launch(standIn->busAddress());
  ASSERT_TRUE(program->waitForEvent(std::string("modem: using ") + ModemManagerStandIn::modemPath));
  standIn->ring("/org/freedesktop/ModemManager1/Call/1", "+48501234567",
                ModemManagerStandIn::refusal(kUnauthorized, "Not authorized to control the call"));
  ASSERT_TRUE(program->waitForEvent("answer failed: Not authorized to control the call"));
  EXPECT_TRUE(waitForNotice("Answer refused", 10s)) << log();
  EXPECT_NE(log().find("Not authorized to control the call"), std::string::npos) << "ModemManager's message";
  EXPECT_EQ(notified("No voice modem"), 0) << "a modem is there";

  standIn->removeModem();
  ASSERT_TRUE(program->waitForEvent("modem: no voice modem", 10s)) << ::testing::PrintToString(program->events());
  // Taken when the test sees the line, slightly after the program wrote it: a notice 10 s after
  // the line, seen 0.5 s late, measures 9.5 s and still passes the 9 s floor.
  auto gone = std::chrono::steady_clock::now();
  EXPECT_TRUE(waitForNotice("No voice modem", 12s)) << log();
  EXPECT_GE(std::chrono::steady_clock::now() - gone, 9s) << "told after the grace, not at once";
  // Leaves time for a wrong second notice to reach the log before the counts.
  std::this_thread::sleep_for(3s);
  EXPECT_EQ(notified("No voice modem"), 1) << log();
  EXPECT_EQ(notified("Answer refused"), 1) << log();
  finish(*program);
}

TEST_F(ModemNoticesTest, NoModemManagerAtTheStartIsToldOnceWithinTwelveSeconds) {
  // Nothing on this bus owns ModemManager's name. The folder is declared before the bus so that it
  // outlives it.
  ScratchFolder systemFolder("tervalo-system-bus");
  PrivateBus system(systemFolder.path());
  auto program = launch(system.address());
  ASSERT_TRUE(program->waitForEvent("modem: ModemManager is not running"));
  EXPECT_TRUE(waitForNotice("ModemManager is not running", 12s)) << log();
  std::this_thread::sleep_for(3s);
  EXPECT_EQ(notified("ModemManager is not running"), 1) << log();
  finish(*program);
}

// A session without the service: the run goes on without a word about it.
TEST_F(ModemNoticesTest, WithoutANotificationServiceTheRunIsQuiet) {
  // Only the service stops; the session bus stays up, so the program can still connect to it.
  service.reset();
  ScratchFolder systemFolder("tervalo-system-bus");
  PrivateBus system(systemFolder.path());
  auto program = launch(system.address());
  ASSERT_TRUE(program->waitForEvent("modem: ModemManager is not running"));
  std::this_thread::sleep_for(11s);  // past the grace, when the notice would go
  finish(*program);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(program->errors().empty()) << program->errors().front();
}

}  // namespace
