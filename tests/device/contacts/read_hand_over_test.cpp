// How the program's thread takes the reads of a contact source's thread: it
// never waits past its bound, and takes the latest read that ended.

#include "device/contacts/read_hand_over.h"

#include "platform/base/clock.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

ContactsRead readOf(const std::u16string& name, bool whole = true) { return {{{u"501234567", u"", u"", name}}, whole}; }

std::u16string nameIn(const std::optional<ContactsRead>& read) {
  return read && !read->contacts.empty() ? read->contacts.front().fileAs : u"(none)";
}

class ReadHandOverTest : public testing::Test {
protected:
  void SetUp() override { installClock(&clock); }
  void TearDown() override { installClock(nullptr); }

  ManualClock clock;
  int started = 0;
  ReadHandOver handOver{[this] { ++started; }};
};

// The source's thread ends no read here: every take waits out its bound on
// the clock, which a sleeping wait moves on.
TEST_F(ReadHandOverTest, WithNoReadEndedTheTakeFailsAfterItsWait) {
  DWORD before = clock.now();
  EXPECT_EQ(handOver.take(250ms), std::nullopt);
  EXPECT_EQ(clock.now() - before, 250u);
  EXPECT_EQ(handOver.take(250ms), std::nullopt);
  EXPECT_EQ(started, 1) << "a read under way is not started again";
}

TEST_F(ReadHandOverTest, TakesTheLatestReadAWholeOneOnce) {
  handOver.startRead();
  handOver.finished(readOf(u"first"));
  handOver.startRead();
  handOver.finished(readOf(u"second"));
  EXPECT_EQ(nameIn(handOver.take(250ms)), u"second") << "ended before the ask: taken, a fresh read under way";
  EXPECT_EQ(started, 3);
  EXPECT_EQ(handOver.take(250ms), std::nullopt) << "a whole read is not taken twice";

  handOver.finished(readOf(u"part", false));
  EXPECT_EQ(nameIn(handOver.take(250ms)), u"part");
  EXPECT_EQ(nameIn(handOver.take(250ms)), u"part") << "while the next read runs, the part that came stays";
  handOver.finished(readOf(u"whole"));
  EXPECT_EQ(nameIn(handOver.take(250ms)), u"whole");
}

// A read the source's thread ends while the program waits is taken at once.
TEST(ReadHandOver, AReadThatEndsWithinTheWaitIsTaken) {
  ReadHandOver* shared = nullptr;
  std::thread reader;
  ReadHandOver handOver([&] {
    reader = std::thread([&] {
      std::this_thread::sleep_for(5ms);
      shared->finished(readOf(u"fresh"));
    });
  });
  shared = &handOver;
  EXPECT_EQ(nameIn(handOver.take(30s)), u"fresh");
  reader.join();
}

}  // namespace
