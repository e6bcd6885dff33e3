/*
 * Starts a manual clock at 0xFFFFFFF0 and sleeps 0x20, so that the time passes 32 bits and reads
 * 0x10.
 */
#include "platform/base/clock.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

TEST(Clock, InstalledClockDrivesTimeAndSleep) {
  ManualClock manual(0xFFFFFFF0u);
  installClock(&manual);
  EXPECT_EQ(timeGetTime(), 0xFFFFFFF0u);
  Sleep(0x20);
  EXPECT_EQ(timeGetTime(), 0x10u) << "the clock wraps at 32 bits";
  EXPECT_EQ(installClock(nullptr), &manual);
  EXPECT_NE(&currentClock(), &manual);
}
