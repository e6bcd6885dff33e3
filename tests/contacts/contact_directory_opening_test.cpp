/*
 * Takes ContactDirectory through a successful opening and through failures at its single steps,
 * and checks the result it keeps, the calls it makes and what its destruction gives back. Each row
 * sets up the store and the recorder first; the directory is then opened, refreshed and destroyed,
 * with the counters compared before and after.
 */
#include "platform/contacts/com.h"
#include "tests/contacts/directory_test.h"

#include <optional>

namespace {

// A failure code that the expected results can be traced by: seen in openResult, it came from the
// step made to fail.
constexpr HRESULT injected = static_cast<HRESULT>(0x80040001u);

struct Opening {
  const char* what;
  std::optional<StoreCall> failing;
  bool hasStore;
  bool startedBefore;
  HRESULT expected;
  // What the teardown calls on the store.
  int releases;
  // Also the number of logons expected, as a failed logon is followed by a logoff too.
  int logoffs;
};

const Opening openings[] = {
    {"opens", std::nullopt, true, false, S_OK, 2, 1},
    {"a failed logon is not stored", StoreCall::Logon, true, false, S_OK, 2, 1},
    {"initialisation fails", StoreCall::CoInitializeEx, true, false, injected, 0, 0},
    {"the thread was started before", std::nullopt, true, true, S_FALSE, 0, 0},
    {"the phone has no contact store", std::nullopt, false, false, REGDB_E_CLASSNOTREG, 0, 0},
    {"creation fails", StoreCall::CoCreateInstance, true, false, injected, 0, 0},
    {"the interface query fails", StoreCall::QueryInterface, true, false, injected, 1, 0},
};

}  // namespace

TEST_F(DirectoryTest, OpeningKeepsTheLastStepsResultAndTeardownReleasesWhatWasOpened) {
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    // The directory's own initialisation then returns S_FALSE. That is no error code, yet the
    // store is left unopened.
    if (opening.startedBefore) {
      EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    }
    std::optional<ListContactSource> source;
    if (opening.hasStore) source.emplace(std::vector<ContactRecord>{{u"123", u"", u"", u"A"}});
    StoreRecorder calls;
    if (opening.failing) calls.fail(*opening.failing, injected);

    // Held in an optional so that reset can destroy it between two counts.
    std::optional<ContactDirectory> directory(std::in_place);
    EXPECT_EQ(directory->openResult, opening.expected);
    EXPECT_EQ(calls.calls(StoreCall::Logon), opening.logoffs);

    // A refresh lists the contact when open, and leaves an unopened store alone.
    int before = calls.storeCalls();
    directory->refresh();
    EXPECT_EQ(directory->count(), opening.expected == S_OK ? 1u : 0u);
    if (opening.expected != S_OK) {
      EXPECT_EQ(calls.storeCalls(), before);
    }

    int releasesBefore = calls.calls(StoreCall::Release);
    int otherCallsBefore = calls.storeCalls();
    directory.reset();
    EXPECT_EQ(calls.calls(StoreCall::Release) - releasesBefore, opening.releases);
    EXPECT_EQ(calls.calls(StoreCall::Logoff), opening.logoffs);
    // Releases are not among these calls, so the logoff is all that may be added.
    EXPECT_EQ(calls.storeCalls() - otherCallsBefore, opening.logoffs);
    EXPECT_EQ(liveStoreObjects(), 0);

    CoUninitialize();
    if (opening.startedBefore) CoUninitialize();
  }
}
