#include "device/contacts/contact_source_choice.h"

#include "device/contacts/vcard_file_source.h"

#include <string_view>
#include <system_error>

std::unique_ptr<ContactSource> chooseContactSource(int argc, const char* const argv[],
                                                   const std::filesystem::path& dataFolder) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--contacts") return std::make_unique<VcardFileSource>(argv[i + 1]);
  std::filesystem::path inDataFolder = dataFolder / "contacts.vcf";
  std::error_code error;
  if (std::filesystem::is_regular_file(inDataFolder, error)) return std::make_unique<VcardFileSource>(inDataFolder);
  return nullptr;
}
