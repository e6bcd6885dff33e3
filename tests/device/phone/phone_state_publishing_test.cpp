// What a back end publishes for the program: the number before the ringing bit,
// and another number while the bit is up as a ring of its own.

#include "device/phone/phone_back_end.h"
#include "platform/phone/message_poster.h"
#include "platform/phone/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The poster reads the number back from the registry at the moment each notification is posted, so
// every entry in seen shows what the program would find then. That is how the order of the writes
// inside publishPhoneState becomes visible.
TEST(PhoneStatePublishingTest, AnotherNumberWhileTheBitIsUpRingsAgainAndTheSameOneDoesNot) {
  struct Publication {
    // nullopt is no ringing call; an empty string is a ringing call whose number is withheld.
    std::optional<std::u16string> ringing;
    bool inProgress;
  };
  struct Row {
    const char* name;
    std::vector<Publication> publications;
    std::vector<std::u16string> seen;  // the number the program reads at each notification of the bit
  };
  // A changed number gives two more entries: in "another caller" the bit drops with 501234567
  // still readable, then rises with 600111222 already in place.
  const Row rows[] = {
      {"a ring and its end", {{u"501234567", false}, {std::nullopt, false}}, {u"501234567", u"501234567"}},
      {"a number that came late", {{u"", false}, {u"501234567", false}}, {u"", u"", u"501234567"}},
      {"another caller", {{u"501234567", false}, {u"600111222", false}}, {u"501234567", u"501234567", u"600111222"}},
      {"a longer number", {{u"5012", false}, {u"50123", false}}, {u"5012", u"5012", u"50123"}},
      {"the same number again", {{u"501234567", false}, {u"501234567", true}}, {u"501234567"}},
      {"beside a call in progress",
       {{std::nullopt, true}, {u"", true}, {u"600111222", true}},
       {u"", u"", u"600111222"}},
  };
  std::vector<std::u16string> seen;
  setMessagePoster([&seen](HWND, UINT, WPARAM, LPARAM) {
    // Starts as a text no row expects, so a read that leaves the buffer alone can't pass for a
    // withheld number.
    WCHAR number[32] = u"unread";
    RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, number, 32);
    seen.push_back(number);
    return TRUE;
  });
  HREGNOTIFY handle = nullptr;
  // The mask limits notifications to the ringing bit, so a change of inProgress alone, as in "the
  // same number again", adds no entry.
  NOTIFICATIONCONDITION condition{REG_CT_ANYCHANGE, PHONE_STATUS_INCOMING_CALL, {0}};
  RegistryNotifyWindow(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, nullptr, 10001, 0, &condition, &handle);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before may have left the bit up. Dropping it can notify too, so seen is emptied only
    // afterwards.
    publishPhoneState(std::nullopt, false);
    seen.clear();
    for (const Publication& publication : row.publications)
      publishPhoneState(publication.ringing, publication.inProgress);
    EXPECT_THAT(seen, ::testing::ElementsAreArray(row.seen));
  }
  RegistryCloseNotification(handle);
  // The poster holds a reference to the local seen, so it must be gone before the test returns.
  setMessagePoster({});
}

}  // namespace
