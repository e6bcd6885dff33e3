#include "device/contacts/vcard_contacts.h"

#include "device/contacts/vcard_cards.h"
#include "device/contacts/vcard_contact.h"
#include "device/contacts/vcard_limits.h"

std::vector<ContactRecord> readVcardContacts(std::string_view text, bool* cardsCut) {
  // One card more than the bound tells whether the bound cut the file.
  std::vector<std::string> cards = splitVcards(text, maxVcardCardBytes, maxVcardCards + 1);
  bool cut = cards.size() > maxVcardCards;
  if (cut) cards.pop_back();
  if (cardsCut) *cardsCut = cut;
  std::vector<ContactRecord> contacts;
  for (const std::string& card : cards)
    if (std::optional<ContactRecord> contact = contactFromVcard(card)) contacts.push_back(std::move(*contact));
  return contacts;
}
