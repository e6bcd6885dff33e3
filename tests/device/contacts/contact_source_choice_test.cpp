#include "device/contacts/contact_source_choice.h"

#include "tests/platform/crt/temporary_data_folder.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path fixtures = CONTACT_FIXTURES;

// How many contacts the chosen source opens with; -1 for no source or no store.
int contactsOfChoice(std::vector<const char*> arguments, const std::filesystem::path& dataFolder) {
  arguments.insert(arguments.begin(), "tervalo");
  std::unique_ptr<ContactSource> source =
      chooseContactSource(static_cast<int>(arguments.size()), arguments.data(), dataFolder);
  if (!source) return -1;
  auto contacts = source->open();
  return contacts ? static_cast<int>(contacts->size()) : -1;
}

}  // namespace

TEST(ChooseContactSource, CommandLineFirstThenTheDataFolderThenNone) {
  TemporaryDataFolder withFile, without;
  std::filesystem::copy_file(fixtures / "v40.vcf", withFile.at("contacts.vcf"));
  const std::string names = (fixtures / "names.vcf").string();
  const std::string missing = without.at("missing.vcf");

  EXPECT_EQ(contactsOfChoice({"--contacts", names.c_str()}, withFile.path()), 4);
  EXPECT_EQ(contactsOfChoice({"--other", "--contacts", names.c_str()}, without.path()), 4);
  EXPECT_EQ(contactsOfChoice({"--contacts", missing.c_str()}, withFile.path()), -1);
  EXPECT_EQ(contactsOfChoice({}, withFile.path()), 2);
  EXPECT_EQ(contactsOfChoice({"--contacts"}, withFile.path()), 2);
  EXPECT_EQ(contactsOfChoice({}, without.path()), -1);
}

TEST(ChooseContactSource, AFolderNamedLikeTheFileIsNoContactsFile) {
  TemporaryDataFolder folder;
  std::filesystem::create_directory(folder.at("contacts.vcf"));
  EXPECT_EQ(contactsOfChoice({}, folder.path()), -1);
}
