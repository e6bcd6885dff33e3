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

// By the signed difference: a due time just past a wrap is ahead, one behind is
// already here and sleeps not at all.
TEST(Clock, SleepUntilSleepsWhatIsLeftOnly) {
  struct Case {
    DWORD start, due, after;
  };
  const Case cases[] = {
      {1000, 1250, 1250}, {1000, 1000, 1000}, {1000, 900, 1000}, {0xFFFFFFF0u, 0x10, 0x10}, {0x10, 0xFFFFFFF0u, 0x10},
  };
  for (const Case& c : cases) {
    ManualClock manual(c.start);
    manual.sleepUntil(c.due);
    EXPECT_EQ(manual.now(), c.after) << c.start << " until " << c.due;
  }
}
