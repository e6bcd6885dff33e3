/*
 * Checks which contact source is chosen from an option and a data folder. One helper opens the
 * chosen source and counts its contacts, the other looks only at its type. The tests set up
 * temporary folders with or without a contacts.vcf and compare the outcome for each option.
 */
#include "device/contacts/contact_source_choice.h"

#include "device/contacts/eds_contact_source.h"
#include "device/contacts/vcard_file_source.h"

#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path fixtures = CONTACT_FIXTURES;

// How many contacts the chosen source opens with; -1 for no source or no store.
int contactsOfChoice(const std::filesystem::path& contactsFile, const std::filesystem::path& dataFolder) {
  std::unique_ptr<ContactSource> source = chooseContactSource(contactsFile, dataFolder);
  if (!source) return -1;
  // A failed open skips the read, and a read without a result also ends as -1, so an opened store
  // with no contacts still stands apart as 0.
  auto contacts = source->open() ? source->read() : std::nullopt;
  return contacts ? static_cast<int>(contacts->contacts.size()) : -1;
}

// What kind of source the option `choice` gives.
std::string kindOfChoice(const std::filesystem::path& choice, const std::filesystem::path& dataFolder) {
  std::unique_ptr<ContactSource> source = chooseContactSource(choice, dataFolder);
  if (!source) return "none";
  // The type is asked without opening the source, so neither the file nor the address book service
  // has to be there.
  if (dynamic_cast<EdsContactSource*>(source.get())) return "eds";
  return dynamic_cast<VcardFileSource*>(source.get()) ? "vcard" : "?";
}

}  // namespace

TEST(ChooseContactSource, TheGivenFileFirstThenTheDataFoldersThenNone) {
  TemporaryDataFolder withFile, without;
  std::filesystem::copy_file(fixtures / "v40.vcf", withFile.at("contacts.vcf"));

  EXPECT_EQ(contactsOfChoice(fixtures / "names.vcf", withFile.path()), 4);
  // A named file that is missing gives -1, not the 2 contacts of the data folder's file: there is
  // no falling back.
  EXPECT_EQ(contactsOfChoice(without.at("missing.vcf"), withFile.path()), -1);
  EXPECT_EQ(contactsOfChoice("", withFile.path()), 2);
  EXPECT_EQ(contactsOfChoice("", without.path()), -1);  // no session bus here: no address books
}

TEST(ChooseContactSource, AFolderNamedLikeTheFileIsNoContactsFile) {
  TemporaryDataFolder folder;
  std::filesystem::create_directory(folder.at("contacts.vcf"));
  EXPECT_EQ(contactsOfChoice("", folder.path()), -1);
}

TEST(ChooseContactSource, EdsAndNoneAreNamedTheDefaultFallsToTheAddressBooks) {
  TemporaryDataFolder withFile, without;
  std::filesystem::copy_file(fixtures / "v40.vcf", withFile.at("contacts.vcf"));
  struct Case {
    std::filesystem::path choice;
    const TemporaryDataFolder& folder;
    const char* kind;
  };
  // Only the bare word "eds" picks the address books; "./eds" is taken as a file's path.
  const Case cases[] = {
      {"eds", withFile, "eds"}, {"none", withFile, "none"}, {"./eds", withFile, "vcard"},
      {"", withFile, "vcard"},  {"", without, "eds"},       {fixtures / "v40.vcf", without, "vcard"},
  };
  for (const Case& c : cases) EXPECT_EQ(kindOfChoice(c.choice, c.folder.path()), c.kind) << c.choice;
}
