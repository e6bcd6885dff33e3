#pragma once

#include "platform/contacts/contact_record.h"

#include <optional>
#include <string>

// The numbers and display name of one complete card. Mobile is its first CELL
// number, business its first WORK voice number, home its first HOME number, each
// as the card holds it but without a tel: scheme or a ;parameter. The name is
// the card's file-as name (X-EVOLUTION-FILE-AS, else the parser's "Family, Given"
// from N, or the organisation), else its formatted name (FN), else empty.
// Nothing when the card can't be read.
std::optional<ContactRecord> contactFromVcard(const std::string& card);
