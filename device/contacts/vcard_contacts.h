#pragma once

#include "platform/contacts/contact_record.h"

#include <string_view>
#include <vector>

// The contacts of a contacts file's text, in file order: every readable card
// within the limits of vcard_limits.h; the rest are skipped. `cardsCut`, when
// given, tells whether complete cards were left out past maxVcardCards.
std::vector<ContactRecord> readVcardContacts(std::string_view text, bool* cardsCut = nullptr);
