#pragma once

#include "platform/contacts/contact_record.h"

#include <optional>
#include <string>

// The numbers and display name of one complete card, as recordOfContact maps
// them (a ;parameter is no part of a number; the file-as name is
// X-EVOLUTION-FILE-AS). Nothing when the card can't be read.
std::optional<ContactRecord> contactFromVcard(const std::string& card);
