// Reading a vCard file must neither crash nor hang, whatever its bytes.

#include "device/contacts/vcard_contacts.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readVcardContacts(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
