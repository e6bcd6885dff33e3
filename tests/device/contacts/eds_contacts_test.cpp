// The address book source against the real service, in a private session, read
// through the program's contact store (the whole program over it:
// eds_program_test.cpp).

#include "contacts/contact_directory.h"
#include "device/contacts/eds_contact_source.h"
#include "device/contacts/vcard_contacts.h"
#include "platform/base/clock.h"
#include "platform/contacts/com.h"
#include "tests/support/eds_test_session.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Entry {
  std::u16string number;
  std::u16string name;
  friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
  *out << "{" << testing::PrintToString(entry.number) << ", " << testing::PrintToString(entry.name) << "}";
}

// What the program's contact directory lists after a refresh, over a new
// address book source; nothing when the store does not open. The refresh waits
// for the read it starts, however long the book takes.
std::optional<std::vector<Entry>> directoryEntries() {
  PatientClock clock;
  installClock(&clock);
  EdsContactSource source;
  ContactSource* previous = installContactSource(&source);
  std::optional<std::vector<Entry>> entries;
  {
    ContactDirectory directory;
    directory.refresh();
    if (directory.openResult == S_OK) {
      entries.emplace();
      for (std::uint32_t i = 0; i < directory.count(); ++i) {
        NumberEntry entry = directory.entryAt(static_cast<std::int32_t>(i));
        entries->push_back({entry.number, entry.name});
      }
    }
  }
  CoUninitialize();  // the directory starts the component model and never stops it
  installContactSource(previous);
  installClock(nullptr);
  return entries;
}

// A book gives its contacts in the order of their uids; each card gets the
// next one, so that the cards of a test come back in the order they were made.
std::string card(const std::string& lines) {
  static int made = 0;
  char uid[32];
  std::snprintf(uid, sizeof uid, "UID:test-%08d\r\n", ++made);
  return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + std::string(uid) + lines + "END:VCARD\r\n";
}

class EdsContactsTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    book = session->builtInBook();
    ASSERT_TRUE(session->clear(book)) << session->failure();
  }
  void TearDown() override { EXPECT_TRUE(session->failure().empty()) << session->failure(); }

  ESource* book = nullptr;
};

}  // namespace

TEST_F(EdsContactsTest, NumbersAndNamesAreTakenAsFromACard) {
  struct Case {
    const char* what;
    std::string card;
    std::optional<Entry> listed;
  };
  const Case cases[] = {
      {"mobile first", card("FN:Anna Nowak\r\nTEL;TYPE=CELL:+48 501 234 567\r\nTEL;TYPE=WORK,VOICE:22 555 0100\r\n"),
       Entry{u"+48 501 234 567", u"Anna Nowak"}},
      {"a short mobile gives way to business",
       card("FN:Short\r\nTEL;TYPE=CELL:12\r\nTEL;TYPE=WORK,VOICE:555 0100\r\nTEL;TYPE=HOME:444\r\n"),
       Entry{u"555 0100", u"Short"}},
      {"business only", card("FN:Firma\r\nTEL;TYPE=WORK,VOICE:(22) 555-0199\r\n"), Entry{u"(22) 555-0199", u"Firma"}},
      {"home only", card("FN:Dom\r\nTEL;TYPE=HOME:22 555 0122\r\n"), Entry{u"22 555 0122", u"Dom"}},
      {"a short home number only", card("FN:Krótki\r\nTEL;TYPE=HOME:44\r\n"), std::nullopt},
      {"no number", card("FN:Nobody\r\nEMAIL:nobody@example.org\r\n"), std::nullopt},
      {"a fax is no business number", card("FN:Fax\r\nTEL;TYPE=WORK,FAX:22 555 0111\r\n"), std::nullopt},
      {"file-as before the full name",
       card("FN:Jan Kowalski\r\nX-EVOLUTION-FILE-AS:Kowalski, Jan\r\nTEL;TYPE=CELL:601 000 001\r\n"),
       Entry{u"601 000 001", u"Kowalski, Jan"}},
      {"no name at all", card("TEL;TYPE=CELL:601 000 002\r\n"), Entry{u"601 000 002", u""}},
      {"a name beyond the first plane", card("FN:\xF0\x9F\x98\x80 Ewa\r\nTEL;TYPE=CELL:601 000 003\r\n"),
       Entry{u"601 000 003", u"\U0001F600 Ewa"}},
  };
  std::vector<std::string> cards;
  std::vector<Entry> expected;
  for (const Case& c : cases) {
    cards.push_back(c.card);
    if (c.listed) expected.push_back(*c.listed);
  }
  ASSERT_TRUE(session->addContacts(book, cards)) << session->failure();
  EXPECT_EQ(directoryEntries(), expected);
  // The same book gives the same directory every time.
  EXPECT_EQ(directoryEntries(), expected);
}

TEST_F(EdsContactsTest, EveryEnabledBookInTheRegistrysOrderAndNoDisabledOne) {
  ESource* family = session->addBook("Family");
  ESource* old = session->addBook("Old", false);
  ASSERT_TRUE(session->addContacts(book, {card("FN:Personal\r\nTEL;TYPE=CELL:601 000 010\r\n")}));
  ASSERT_TRUE(session->addContacts(family, {card("FN:Sister\r\nTEL;TYPE=WORK,VOICE:601 000 020\r\n")}));
  ASSERT_TRUE(session->addContacts(old, {card("FN:Gone\r\nTEL;TYPE=CELL:601 000 030\r\n")}));
  // The registry sorts by name: "Family", made last, before "Personal", the built-in book.
  EXPECT_EQ(directoryEntries(), (std::vector<Entry>{{u"601 000 020", u"Sister"}, {u"601 000 010", u"Personal"}}));
  EXPECT_TRUE(session->clear(family));
}

// A book is outside input: a text no card could hold counts as absent.
TEST_F(EdsContactsTest, ATextLargerThanACardIsLeftOut) {
  std::string huge(maxVcardCardBytes + 1, '7');
  ASSERT_TRUE(session->addContacts(book, {card("FN:" + huge + "\r\nTEL;TYPE=CELL:601 000 040\r\n")}));
  EXPECT_EQ(directoryEntries(), (std::vector<Entry>{{u"601 000 040", u""}}));
}

// Eight names of a million characters fill what a contacts file may hold; the
// ninth ends the reading, and what comes after it is not read.
TEST_F(EdsContactsTest, ReadingEndsWhereAContactsFileWouldBeFull) {
  std::vector<std::string> cards;
  for (int i = 0; i < 9; ++i) {
    std::string number = "601 000 06" + std::to_string(i);
    cards.push_back(card("FN:" + std::string(1000000, 'a') + "\r\nTEL;TYPE=CELL:" + number + "\r\n"));
  }
  cards.push_back(card("FN:After\r\nTEL;TYPE=CELL:601 000 070\r\n"));
  ASSERT_TRUE(session->addContacts(book, cards));
  std::optional<std::vector<Entry>> entries = directoryEntries();
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 8u);
  EXPECT_EQ(entries->back().number, u"601 000 067");
}

TEST_F(EdsContactsTest, AnEmptyBookOpensWithNoContacts) { EXPECT_EQ(directoryEntries(), std::vector<Entry>{}); }
