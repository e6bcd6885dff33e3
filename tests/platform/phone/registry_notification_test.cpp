/*
 * Checks when a change to a registry value posts a message to the windows registered for it. The
 * fixture puts its own poster in place of the installed one, so posts are collected in a vector
 * and the window handles can be mere numbers. A test usually writes a starting value, registers
 * with watch, writes again and compares what was posted. The poster runs on the thread that writes
 * the value, so the vector needs no lock as long as writes don't overlap.
 */
#include "platform/phone/message_poster.h"
#include "platform/phone/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr WCHAR kKey[] = u"Test\\Notify";
constexpr WCHAR kStatus[] = u"Status";
constexpr DWORD kRingBit = 0x00010000;
constexpr DWORD kTalkBit = 0x20000000;

HWND windowNumber(std::uintptr_t n) { return reinterpret_cast<HWND>(n); }

struct Post {
  HWND window;
  UINT message;
  std::thread::id thread;
  // The thread is left out of the comparison, so expected posts can leave it empty; the test that
  // cares about it compares it on its own.
  bool operator==(const Post& other) const { return window == other.window && message == other.message; }
};

class RegistryNotificationTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousPoster_ = setMessagePoster([this](HWND window, UINT message, WPARAM, LPARAM) {
      posts.push_back({window, message, std::this_thread::get_id()});
      return TRUE;
    });
  }

  void TearDown() override {
    // Closed before the value is deleted, as deleting it counts as a change to zero and could post
    // once more. A handle that a test has already closed is merely refused here.
    for (HREGNOTIFY handle : handles_) RegistryCloseNotification(handle);
    RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kStatus);
    // Put back last, so that the registry work above can't reach the earlier poster.
    setMessagePoster(std::move(previousPoster_));
  }

  // Registers for changes to the bits in mask and keeps the handle, so that TearDown closes it
  // even if the test stops early.
  HREGNOTIFY watch(DWORD mask, HWND window, UINT message, LPCWSTR valueName = kStatus) {
    NOTIFICATIONCONDITION condition{REG_CT_ANYCHANGE, mask, {0}};
    HREGNOTIFY handle = nullptr;
    EXPECT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, kKey, valueName, window, message, 0, &condition, &handle), S_OK);
    handles_.push_back(handle);
    return handle;
  }

  static void setStatus(DWORD value) { RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kStatus, value); }

  std::vector<Post> posts;

private:
  MessagePoster previousPoster_;
  std::vector<HREGNOTIFY> handles_;
};

struct ChangeCase {
  const char* name;
  DWORD before;
  DWORD after;
  bool posts;
};

// GoogleTest finds this overload and prints a failing case by its name.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class MaskedChangeTest : public RegistryNotificationTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MaskedChangeTest, PostsOnlyWhenTheMaskedBitsChange) {
  const ChangeCase& c = GetParam();
  // Written before the registration, so that only the second write can post.
  setStatus(c.before);
  watch(kRingBit, windowNumber(1), 10001);
  setStatus(c.after);
  EXPECT_EQ(posts.size(), c.posts ? 1u : 0u);
}

// In BitClears the value goes from 0x20010000 to 0x20000000: the watched bit 0x00010000 changes,
// so one message is due. In OtherBitChanges it goes from 0 to 0x20000001, which leaves that bit at
// 0, so none is.
INSTANTIATE_TEST_SUITE_P(Changes, MaskedChangeTest,
                         ::testing::Values(ChangeCase{"BitSets", 0, kRingBit, true},
                                           ChangeCase{"BitClears", kRingBit | kTalkBit, kTalkBit, true},
                                           ChangeCase{"OtherBitChanges", 0, kTalkBit | 1, false},
                                           ChangeCase{"SameValueWrittenAgain", kRingBit, kRingBit, false},
                                           ChangeCase{"BitStaysWhileOthersChange", kRingBit, kRingBit | kTalkBit,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryNotificationTest, EachRegistrationPostsItsOwnMessageToItsOwnWindow) {
  setStatus(0);
  watch(kRingBit, windowNumber(1), 10001);
  watch(kTalkBit, windowNumber(1), 10003);
  watch(kRingBit, windowNumber(2), 500);
  // Watches a value that is never written, so window 3 must not appear below.
  watch(kRingBit, windowNumber(3), 600, u"Other value");

  setStatus(kRingBit);
  EXPECT_THAT(posts, ::testing::UnorderedElementsAre(Post{windowNumber(1), 10001, {}}, Post{windowNumber(2), 500, {}}));

  posts.clear();
  // From 0x00010000 to 0x20000000: the first bit clears and the second sets, so all three
  // registrations for this value post.
  setStatus(kTalkBit);  // both bits change in one write
  EXPECT_THAT(posts, ::testing::UnorderedElementsAre(Post{windowNumber(1), 10001, {}}, Post{windowNumber(1), 10003, {}},
                                                     Post{windowNumber(2), 500, {}}));
}

// Each of the four steps flips the watched bit: missing to set, set to text, text to set, and set
// to deleted. That makes the four posts.
TEST_F(RegistryNotificationTest, MissingValueAndTextCountAsZero) {
  watch(kRingBit, windowNumber(1), 10001);
  setStatus(kRingBit);  // created with the bit set
  RegistrySetString(HKEY_LOCAL_MACHINE, kKey, kStatus, u"text");
  setStatus(kRingBit);
  RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kStatus);
  EXPECT_EQ(posts.size(), 4u);
}

TEST_F(RegistryNotificationTest, ClosedRegistrationPostsNoMore) {
  setStatus(0);
  HREGNOTIFY closed = watch(kRingBit, windowNumber(1), 10001);
  watch(kRingBit, windowNumber(2), 10001);
  EXPECT_EQ(RegistryCloseNotification(closed), S_OK);
  setStatus(kRingBit);
  EXPECT_THAT(posts, ::testing::ElementsAre(Post{windowNumber(2), 10001, {}}));
  EXPECT_NE(RegistryCloseNotification(closed), S_OK) << "closed twice";
  EXPECT_NE(RegistryCloseNotification(nullptr), S_OK);
}

TEST_F(RegistryNotificationTest, PostsFromTheThreadThatChangesTheValue) {
  setStatus(0);
  watch(kRingBit, windowNumber(1), 10001);
  std::thread::id writer;
  std::thread phone([&] {
    writer = std::this_thread::get_id();
    setStatus(kRingBit);
  });
  // Joined before writer and posts are read, as no lock guards them.
  phone.join();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].thread, writer);
}

TEST_F(RegistryNotificationTest, RefusesRegistrationsItCannotKeep) {
  // Each of the three calls has a single thing wrong with it: the comparison type, then a missing
  // condition, then no place for the handle.
  NOTIFICATIONCONDITION condition{static_cast<REG_COMPARISONTYPE>(1), kRingBit, {0}};
  HREGNOTIFY handle = nullptr;
  EXPECT_NE(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, kKey, kStatus, windowNumber(1), 1, 0, &condition, &handle), S_OK)
      << "unsupported comparison";
  condition.ctComparisonType = REG_CT_ANYCHANGE;
  EXPECT_NE(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, kKey, kStatus, windowNumber(1), 1, 0, nullptr, &handle), S_OK);
  EXPECT_NE(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, kKey, kStatus, windowNumber(1), 1, 0, &condition, nullptr), S_OK);
  // The refused calls left the handle as it was, so there is nothing to close.
  EXPECT_EQ(handle, nullptr);
}

TEST(MessagePoster, DropsPostsWhenNoneIsInstalled) {
  // An empty poster stands for none. The earlier one is kept and put back, since this test has no
  // fixture to do so.
  MessagePoster previous = setMessagePoster({});
  EXPECT_EQ(postNotificationMessage(nullptr, 1, 0, 0), FALSE);
  setMessagePoster(std::move(previous));
}

}  // namespace
