/*
 * Checks the two ways a key event goes: into a log that is kept only after startKeyEventLog, and
 * to a sink if one is installed. Either works without the other. The log, the sink and the clock
 * are shared by the whole process, so the fixture sets them up and clears them around each test.
 */
#include "platform/phone/keyboard.h"
#include "platform/base/clock.h"
#include "platform/phone/key_event_log.h"
#include "tests/support/test_clocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class KeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    installClock(&clock);
    startKeyEventLog();
  }
  void TearDown() override {
    // The tests' sinks refer to their local variables, so none may stay installed after the test.
    setKeySink({});
    stopKeyEventLog();
    installClock(nullptr);
  }

  ManualClock clock{7000};
};

TEST_F(KeyboardTest, LogsEveryEventWithItsTime) {
  keybd_event(VK_TSOFT2, 0, KEYEVENTF_SILENT, 0);
  clock.advance(3);
  keybd_event(VK_TSOFT2, 9, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 42);
  // Flags are logged as passed: 0x0004 | 0x0002 gives 0x0006. The times are 7000 and, 3 later,
  // 7003.
  EXPECT_THAT(keyEventLog(), ::testing::ElementsAre(KeyEventRecord{0x71, 0, 0x0004, 0, 7000},
                                                    KeyEventRecord{0x71, 9, 0x0006, 42, 7003}));
  startKeyEventLog();
  EXPECT_TRUE(keyEventLog().empty());
}

// A run never asks for the log, and takes calls for months: it keeps nothing.
TEST_F(KeyboardTest, KeepsNothingUnlessAsked) {
  stopKeyEventLog();
  std::vector<BYTE> delivered;
  setKeySink([&](BYTE key, DWORD) { delivered.push_back(key); });
  keybd_event(VK_TSOFT1, 0, KEYEVENTF_SILENT, 0);
  EXPECT_TRUE(keyEventLog().empty());
  EXPECT_EQ(delivered, std::vector<BYTE>{VK_TSOFT1}) << "the key still reaches the phone";
}

TEST_F(KeyboardTest, DeliversToTheInstalledSinkOnly) {
  std::vector<std::pair<BYTE, DWORD>> delivered;
  keybd_event(VK_TEND, 0, 0, 0);  // no sink yet: logged only
  setKeySink([&](BYTE key, DWORD flags) { delivered.emplace_back(key, flags); });
  keybd_event(VK_TSOFT1, 0, KEYEVENTF_SILENT, 0);
  keybd_event(VK_TTALK, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
  setKeySink({});
  keybd_event(VK_TEND, 0, 0, 0);

  EXPECT_THAT(delivered,
              ::testing::ElementsAre(std::pair<BYTE, DWORD>{0x70, 0x0004}, std::pair<BYTE, DWORD>{0x72, 0x0006}));
  // All four events are logged, also the two sent without a sink.
  EXPECT_EQ(keyEventLog().size(), 4u);
}

}  // namespace
