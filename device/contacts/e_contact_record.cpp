/*
 * Turns a parsed contact into a record of UTF-16 texts, with each field passing one length check
 * before it is copied out of the contact.
 */
#include "device/contacts/e_contact_record.h"

#include "device/contacts/vcard_contacts.h"
#include "platform/crt/utf8.h"

#include <cstring>

namespace {

// The field's text, or null when it is absent or too long to be a real one.
const char* field(EContact* contact, EContactField id) {
  const char* value = static_cast<const char*>(e_contact_get_const(contact, id));
  // Looks at most one byte past the limit, so a text of exactly maxVcardCardBytes passes and a
  // huge one is not walked to its end.
  if (!value || strnlen(value, maxVcardCardBytes + 1) > maxVcardCardBytes) return nullptr;
  return value;
}

std::u16string text(const char* utf8) { return utf8 ? crt::fromUtf8(utf8) : std::u16string(); }

std::u16string number(EContact* contact, EContactField id) {
  const char* value = field(contact, id);
  // In any letter case: "TEL:501234567" gives "501234567".
  if (value && g_ascii_strncasecmp(value, "tel:", 4) == 0) value += 4;
  return text(value);
}

std::u16string displayName(EContact* contact) {
  for (EContactField id : {E_CONTACT_FILE_AS, E_CONTACT_FULL_NAME}) {
    const char* value = field(contact, id);
    // An empty or overlong file-as name falls through to the full name.
    if (value && *value) return text(value);
  }
  return {};
}

}  // namespace

ContactRecord recordOfContact(EContact* contact) {
  return ContactRecord{number(contact, E_CONTACT_PHONE_MOBILE), number(contact, E_CONTACT_PHONE_BUSINESS),
                       number(contact, E_CONTACT_PHONE_HOME), displayName(contact)};
}
