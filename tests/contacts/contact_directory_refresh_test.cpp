/*
 * Refreshes a ContactDirectory from contacts held in memory and compares its cache, its lookups
 * and the calls it made to the store. The source is set up before the directory reads it, while a
 * StoreRecorder counts the calls and makes chosen ones fail. Tests that loop over a table give
 * each row its own directory in an inner block and call CoUninitialize after it, so that no row
 * leans on the one before.
 */
#include "tests/contacts/directory_test.h"

namespace {

using Entries = std::vector<NumberEntry>;

// One contact with the entries it should give. The read counts show how far the search went: a
// number that is long enough must stop it before the next field is read.
struct Case {
  const char* what;
  ContactRecord contact;
  Entries expected;
  int businessReads;
  int homeReads;
};

// A number counts from 3 UTF-16 units on. "12" has 2, so the business number is read and taken; in
// the last row the emoji takes 2 units and the digit 1, which makes exactly 3.
const Case numberRules[] = {
    {"a 3-character mobile wins", {u"123", u"555 0100", u"444", u"A"}, {{u"123", u"A"}}, 0, 0},
    {"a 2-character mobile falls back to business", {u"12", u"555 0100", u"444", u"B"}, {{u"555 0100", u"B"}}, 1, 0},
    {"a short business falls back to home", {u"", u"55", u"444", u"C"}, {{u"444", u"C"}}, 1, 1},
    {"nothing of 3 characters: not listed", {u"", u"", u"44", u"D"}, {}, 1, 1},
    {"texts stay exactly as stored",
     {u" +48 (501) 234-567 ", u"", u"", u"Łódź, Jan"},
     {{u" +48 (501) 234-567 ", u"Łódź, Jan"}},
     0,
     0},
    {"an empty name is accepted", {u"600700800", u"", u"", u""}, {{u"600700800", u""}}, 0, 0},
    {"characters are UTF-16 code units", {u"\U0001F4DE1", u"", u"", u"E"}, {{u"\U0001F4DE1", u"E"}}, 0, 0},
};

}  // namespace

TEST_F(DirectoryTest, RefreshListsEachContactByTheMobileBusinessHomeRule) {
  for (const Case& c : numberRules) {
    SCOPED_TRACE(c.what);
    StoreRecorder reads;
    ListContactSource source(std::vector<ContactRecord>{c.contact});
    {
      // The inner block ends the directory, and with it the store objects it holds, before
      // CoUninitialize below.
      ContactDirectory directory;
      directory.refresh();
      EXPECT_EQ(cached(directory), c.expected);
    }
    CoUninitialize();
    EXPECT_EQ(reads.calls(StoreCall::GetMobileTelephoneNumber), 1);
    EXPECT_EQ(reads.calls(StoreCall::GetBusinessTelephoneNumber), c.businessReads);
    EXPECT_EQ(reads.calls(StoreCall::GetHomeTelephoneNumber), c.homeReads);
    // The name is read only for a listed contact.
    EXPECT_EQ(reads.calls(StoreCall::GetFileAs), static_cast<int>(c.expected.size()));
    // For the single contact of each row this makes 1 + 4 = 5 releases.
    EXPECT_EQ(reads.calls(StoreCall::Release), reads.calls(StoreCall::Item) + 4);  // + folder, items, app twice
  }
}

TEST_F(DirectoryTest, AContactWhoseMobileCannotBeReadIsSkipped) {
  ListContactSource source(std::vector<ContactRecord>{
      {u"111", u"", u"", u"First"}, {u"222", u"333", u"444", u"Unreadable"}, {u"", u"555", u"", u"Third"}});
  // Contacts are counted from 1, so this hits "Unreadable". Its business and home numbers would
  // both be long enough, yet a failed mobile read must not fall back to them.
  recorder.fail(StoreCall::GetMobileTelephoneNumber, E_FAIL, 2);
  ContactDirectory directory;
  directory.refresh();
  EXPECT_EQ(cached(directory), (Entries{{u"111", u"First"}, {u"555", u"Third"}}));
  // Nothing more is read from the skipped one: the business read is the third contact's.
  EXPECT_EQ(recorder.calls(StoreCall::GetBusinessTelephoneNumber), 1);
  EXPECT_EQ(recorder.calls(StoreCall::GetHomeTelephoneNumber), 0);
  EXPECT_EQ(recorder.calls(StoreCall::GetFileAs), 2);
}

TEST_F(DirectoryTest, AFailedFallbackOrNameReadLeavesAnEmptyText) {
  ListContactSource source(std::vector<ContactRecord>{
      {u"", u"555 0100", u"444", u"Business Fails"}, {u"", u"", u"444", u"Home Fails"}, {u"123", u"", u"", u"Name"}});
  // Each failure hits another contact. The first loses its business number and falls back to home,
  // "444". The second loses its home number, is left with nothing of 3 characters and is not
  // listed. The third has its number already and is listed with an empty name.
  recorder.fail(StoreCall::GetBusinessTelephoneNumber, E_FAIL, 1);
  recorder.fail(StoreCall::GetHomeTelephoneNumber, E_FAIL, 2);
  recorder.fail(StoreCall::GetFileAs, E_FAIL, 3);
  ContactDirectory directory;
  directory.refresh();
  EXPECT_EQ(cached(directory), (Entries{{u"444", u"Business Fails"}, {u"123", u""}}));
}

TEST_F(DirectoryTest, DuplicatesStayInStoreOrderAndTheFirstNameIsFound) {
  ListContactSource source(std::vector<ContactRecord>{
      {u"5550100", u"", u"", u"First"}, {u"+15550100", u"", u"", u"Plus"}, {u"5550100", u"", u"", u"Second"}});
  ContactDirectory directory;
  directory.refresh();
  EXPECT_EQ(cached(directory), (Entries{{u"5550100", u"First"}, {u"+15550100", u"Plus"}, {u"5550100", u"Second"}}));
  EXPECT_EQ(directory.nameFor(u"5550100"), u"First");
  EXPECT_EQ(directory.nameFor(u"+15550100"), u"Plus");
  // Lookup compares the whole text: spaces, one more digit at the end or an empty number find
  // nothing, although "5550100" is in the cache.
  for (const char16_t* unequal : {u"+1 555 0100", u"555 0100", u"55501000", u""})
    EXPECT_EQ(directory.nameFor(unequal), u"") << testing::PrintToString(std::u16string(unequal));
}

TEST_F(DirectoryTest, AnEmptyStoreGivesAnEmptyCache) {
  ListContactSource source(std::vector<ContactRecord>{});
  ContactDirectory directory;
  // Building the directory reads nothing; the cache fills only on refresh.
  EXPECT_EQ(directory.count(), 0u);
  directory.refresh();
  EXPECT_EQ(directory.count(), 0u);
  EXPECT_EQ(directory.nameFor(u"123"), u"");
  EXPECT_EQ(recorder.calls(StoreCall::Item), 0);
}

TEST_F(DirectoryTest, ASecondRefreshRebuildsRatherThanAppends) {
  ListContactSource source(std::vector<ContactRecord>{{u"111", u"", u"", u"A"}, {u"222", u"", u"", u"B"}});
  ContactDirectory directory;
  directory.refresh();
  // A copy of the entries, so the second refresh cannot change it. Appending would give 4 entries
  // instead of 2.
  Entries first = cached(directory);
  directory.refresh();
  EXPECT_EQ(cached(directory), first);
  EXPECT_EQ(first.size(), 2u);
}

namespace {

// Which store call fails, at which contact, and what the cache holds afterwards. The steps before
// the walk belong to no single contact and use anyContact.
struct WalkFailure {
  StoreCall call;
  int contact;
  Entries expected;
};

const WalkFailure walkFailures[] = {
    {StoreCall::GetDefaultFolder, StoreRecorder::anyContact, {}},
    {StoreCall::GetItems, StoreRecorder::anyContact, {}},
    {StoreCall::GetCount, StoreRecorder::anyContact, {}},
    // One contact the store can't hand out is skipped; the walk goes on.
    {StoreCall::Item, 2, {{u"111", u"A"}, {u"333", u"C"}}},
};

}  // namespace

TEST_F(DirectoryTest, AFailedWalkStepEmptiesTheCacheOrSkipsTheOneContact) {
  for (const WalkFailure& failure : walkFailures) {
    SCOPED_TRACE(static_cast<int>(failure.call));
    ListContactSource source(
        std::vector<ContactRecord>{{u"111", u"", u"", u"A"}, {u"222", u"", u"", u"B"}, {u"333", u"", u"", u"C"}});
    {
      ContactDirectory directory;
      directory.refresh();  // a full cache first: the failing refresh must not keep it
      // Created after the first refresh, so the failure strikes only the second one.
      StoreRecorder failing;
      failing.fail(failure.call, E_FAIL, failure.contact);
      directory.refresh();
      EXPECT_EQ(cached(directory), failure.expected);
      EXPECT_EQ(directory.nameFor(u"222"), u"") << "no name is left from the cache before";
      // Skipping one contact still leaves the directory filled; a failure before the walk leaves
      // it empty and not filled.
      EXPECT_EQ(directory.isFilled(), !failure.expected.empty());
      // Whatever was obtained went back: nothing more is alive than the application object.
      EXPECT_EQ(liveStoreObjects(), 1);
    }
    CoUninitialize();
  }
}

// Contacts from part of the store (an address book did not answer) are
// listed, but the directory is not filled: it is to be read again.
TEST_F(DirectoryTest, PartOfTheStoreIsListedButDoesNotFillTheDirectory) {
  struct Row {
    const char* what;
    std::vector<ContactRecord> contacts;
    bool whole;
    bool filled;
  };
  const Row rows[] = {
      {"the whole store", {{u"111", u"", u"", u"A"}}, true, true},
      {"part of it", {{u"111", u"", u"", u"A"}}, false, false},
      {"the whole store, without contacts", {}, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ListContactSource source(row.contacts);
    source.whole = row.whole;
    {
      ContactDirectory directory;
      EXPECT_FALSE(directory.isFilled());
      directory.refresh();
      // Every contact handed over is listed, also when the store was read only in part.
      EXPECT_EQ(directory.count(), row.contacts.size());
      // Filled takes both a whole store and at least one entry: the second row fails the first
      // condition, the third row the second.
      EXPECT_EQ(directory.isFilled(), row.filled);
    }
    CoUninitialize();
  }
}
