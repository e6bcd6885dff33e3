#include "device/contacts/vcard_contacts.h"

#include "device/contacts/vcard_cards.h"
#include "device/contacts/vcard_contact.h"
#include "device/contacts/vcard_limits.h"

std::vector<ContactRecord> readVcardContacts(std::string_view text) {
  std::vector<ContactRecord> contacts;
  for (const std::string& card : splitVcards(text, maxVcardCardBytes, maxVcardCards))
    if (std::optional<ContactRecord> contact = contactFromVcard(card)) contacts.push_back(std::move(*contact));
  return contacts;
}
