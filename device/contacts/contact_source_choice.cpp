/*
 * Picks one contact source by falling through a chain of cases: the fixed words, then a file name,
 * then what the data folder holds. The order matters, since namesContactsFile takes in whatever is
 * not a fixed word or empty.
 */
#include "device/contacts/contact_source_choice.h"

#include "device/contacts/eds_contact_source.h"
#include "device/contacts/vcard_file_source.h"

#include <system_error>

std::unique_ptr<ContactSource> chooseContactSource(const std::filesystem::path& choice,
                                                   const std::filesystem::path& dataFolder) {
  if (choice == "none") return nullptr;
  if (choice == "eds") return std::make_unique<EdsContactSource>();
  if (namesContactsFile(choice)) return std::make_unique<VcardFileSource>(choice);
  std::filesystem::path inDataFolder = dataFolder / "contacts.vcf";
  std::error_code error;
  // With `error` passed, a failed lookup counts as no file instead of throwing.
  if (std::filesystem::is_regular_file(inDataFolder, error)) return std::make_unique<VcardFileSource>(inDataFolder);
  return std::make_unique<EdsContactSource>();
}

bool namesContactsFile(const std::filesystem::path& choice) {
  return !choice.empty() && choice != "none" && choice != "eds";
}
