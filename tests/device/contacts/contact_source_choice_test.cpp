#include "device/contacts/contact_source_choice.h"

#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path fixtures = CONTACT_FIXTURES;

// How many contacts the chosen source opens with; -1 for no source or no store.
int contactsOfChoice(const std::filesystem::path& contactsFile, const std::filesystem::path& dataFolder) {
  std::unique_ptr<ContactSource> source = chooseContactSource(contactsFile, dataFolder);
  if (!source) return -1;
  auto contacts = source->open();
  return contacts ? static_cast<int>(contacts->size()) : -1;
}

}  // namespace

TEST(ChooseContactSource, TheGivenFileFirstThenTheDataFoldersThenNone) {
  TemporaryDataFolder withFile, without;
  std::filesystem::copy_file(fixtures / "v40.vcf", withFile.at("contacts.vcf"));

  EXPECT_EQ(contactsOfChoice(fixtures / "names.vcf", withFile.path()), 4);
  EXPECT_EQ(contactsOfChoice(without.at("missing.vcf"), withFile.path()), -1);
  EXPECT_EQ(contactsOfChoice("", withFile.path()), 2);
  EXPECT_EQ(contactsOfChoice("", without.path()), -1);
}

TEST(ChooseContactSource, AFolderNamedLikeTheFileIsNoContactsFile) {
  TemporaryDataFolder folder;
  std::filesystem::create_directory(folder.at("contacts.vcf"));
  EXPECT_EQ(contactsOfChoice("", folder.path()), -1);
}
