/*
 * Opens vCard files through VcardFileSource and compares the contacts handed out with records
 * written by hand. The helpers turn a failed open and a failed read into the same nullopt, which
 * keeps an unusable file apart from an empty store, an empty vector. Two tests install hooks, a
 * failing file system and a problem listener, which refer to local objects and so are reset before
 * those objects go.
 */
#include "device/contacts/vcard_contacts.h"
#include "device/contacts/vcard_file_source.h"
#include "platform/crt/file_problems.h"
#include "tests/platform/contacts/contact_record_printer.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const std::filesystem::path fixtures = CONTACT_FIXTURES;

// The contacts the source hands out once opened; nothing when it doesn't open.
std::optional<std::vector<ContactRecord>> openedContacts(ContactSource& source) {
  if (!source.open()) return std::nullopt;
  std::optional<ContactsRead> read = source.read();
  if (!read) return std::nullopt;
  // A file cut at a bound must count as whole too, since the bound test also reads through here.
  // This is EXPECT because ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(read->whole);
  return read->contacts;
}

std::optional<std::vector<ContactRecord>> openFile(const std::filesystem::path& path) {
  VcardFileSource source(path);
  return openedContacts(source);
}

}  // namespace

TEST(VcardFileSource, ReadsTheShapesFoundInTheWild) {
  // In each record the cell number comes first and the name last; a number the card doesn't have
  // is an empty string, not a missing field.
  struct Case {
    const char* file;
    std::vector<ContactRecord> expected;
  };
  const Case cases[] = {
      {"v21_quoted_printable.vcf",
       {{u"+48 501 234 567", u"(22) 555-0100", u"22 555 0199", u"Łódź, Jan"},
        {u"", u"", u"22 555 0122", u"Wiśniewska, Małgorzata"},  // a work fax is no business number
        {u"06 12 34 56 78", u"", u"", u"René Dupont"}}},
      {"v30_type_lists.vcf",
       {{u"123", u"555 0100", u"444", u"Doe, John"},
        {u"+1 (555) 010-2000", u"555-0300", u"555-0400", u"Lee, Ann (work)"},
        {u"", u"", u"", u"Fax Only"}}},
      {"v40.vcf",
       {{u"+1-555-555-5555", u"555 0100", u"+1-555-0199", u"Smith, Anna"},  // the parser drops ;ext=
        {u"+44 7700 900123", u"", u"", u"Bob"}}},
      {"folded.vcf", {{u"+48 501 234 567", u"", u"", u"Very Long Name Here"}, {u"", u"", u"5550700", u"TabFolded"}}},
      {"names.vcf",
       {{u"600700800", u"", u"", u"Kowalski, Adam"},
        {u"600700801", u"", u"", u"Only Formatted"},
        {u"600700802", u"", u"", u""},
        {u"600700803", u"", u"", u"Formatted After Empty Ones"}}},
      {"broken_between.vcf", {{u"111", u"", u"", u"First"}, {u"222", u"", u"", u"Second"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(openFile(fixtures / c.file), c.expected) << c.file;
}

TEST(VcardFileSource, ReadsTheExampleFile) {
  std::vector<ContactRecord> expected = {{u"+48 501 234 567", u"22 555 0100", u"", u"Nowak, Anna"},
                                         {u"501234568", u"", u"22 555 0199", u"Kowalski, Piotr"},
                                         {u"+48 600 700 800", u"", u"", u"Wiśniewska, Małgorzata"},
                                         {u"", u"+48-22-555-0123", u"", u"Dentist"},
                                         {u"", u"", u"12", u"Office Reception"}};
  EXPECT_EQ(openFile(EXAMPLE_CONTACTS), expected);
}

TEST(VcardFileSource, AFileThatCannotBeReadLeavesTheStoreUnopened) {
  TemporaryDataFolder folder;
  EXPECT_EQ(openFile(folder.at("missing.vcf")), std::nullopt);
  // The path of the folder itself: it exists, but it is no file to read.
  EXPECT_EQ(openFile(folder.path()), std::nullopt);

  // A read failing half way gives no store rather than half of one.
  crt::FailingFileSystem failing;
  failing.failReadsAfter = 100;
  crt::installFileSystem(&failing);
  EXPECT_EQ(openFile(fixtures / "v21_quoted_printable.vcf"), std::nullopt);
  // The read failure is switched off first, so that the next nullopt comes from the failing open
  // alone.
  failing.failReadsAfter = -1;
  failing.failOpensOf = "v21";
  EXPECT_EQ(openFile(fixtures / "v21_quoted_printable.vcf"), std::nullopt);
  // Without this, later tests would go through `failing`, which is destroyed when this test
  // returns.
  crt::installFileSystem(nullptr);
}

// A bound stops the reading, not the store: the cards before the cut are read,
// and one report says the file was cut.
TEST(VcardFileSource, ABoundCutsTheFileAndSaysSo) {
  TemporaryDataFolder folder;
  const std::string card = "BEGIN:VCARD\nVERSION:3.0\nFN:A\nTEL;TYPE=CELL:600\nEND:VCARD\n";
  struct Case {
    const char* what;
    std::string text;
    std::size_t cards;
    const char* reason;
  };
  std::string manyCards;
  // The <= makes one card more than the bound. The cards are empty, yet each still counts as a
  // contact.
  for (std::size_t i = 0; i <= maxVcardCards; ++i) manyCards += "BEGIN:VCARD\nEND:VCARD\n";
  // In the first row the newlines alone fill the size bound, so the second card begins past it and
  // one contact is left. The reasons are literal texts: a changed bound needs its text changed
  // here as well.
  const Case cases[] = {
      {"past the size", card + std::string(maxVcardFileBytes, '\n') + card, 1, "only its first 16 MiB are read"},
      {"past the cards", manyCards, maxVcardCards, "only its first 100000 cards are read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<crt::FileProblem> problems;
    crt::setFileProblemListener([&](const crt::FileProblem& problem) { problems.push_back(problem); });
    std::filesystem::path path = folder.at("contacts.vcf");
    // The stream is a temporary, closed at the end of this statement, so the whole text is in the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::trunc) << c.text;
    std::optional<std::vector<ContactRecord>> contacts = openFile(path);
    // The listener holds a reference to this pass's `problems`. It is removed before the
    // assertions, because a failing ASSERT leaves the test at once.
    crt::setFileProblemListener({});
    ASSERT_TRUE(contacts);
    EXPECT_EQ(contacts->size(), c.cards);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, crt::FileProblem::Kind::partlyRead);
    EXPECT_EQ(problems[0].path, path.string());
    EXPECT_EQ(problems[0].reason, c.reason);
  }
}

TEST(VcardFileSource, AnEmptyFileIsAnEmptyStore) {
  TemporaryDataFolder folder;
  std::filesystem::path empty = folder.at("empty.vcf");
  ASSERT_TRUE(std::ofstream(empty));
  // An empty vector, not nullopt: the store did open.
  EXPECT_EQ(openFile(empty), std::vector<ContactRecord>{});
}

TEST(VcardFileSource, ReadsTheFileAgainAtEachOpening) {
  TemporaryDataFolder folder;
  std::filesystem::path path = folder.at("contacts.vcf");
  VcardFileSource source(path);
  // The same source is used before and after the file appears, so a failed opening must not be
  // remembered.
  EXPECT_EQ(openedContacts(source), std::nullopt);
  std::filesystem::copy_file(fixtures / "v40.vcf", path);
  // value_or turns a failed opening into size 0, which fails the comparison instead of reading an
  // empty optional.
  EXPECT_EQ(openedContacts(source).value_or(std::vector<ContactRecord>{}).size(), 2u);
}
