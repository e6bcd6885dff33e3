#pragma once
// Contacts from the text of a vCard file: the limits of what is read, the
// cards split out of the text, the contact of one card, and all of them.

#include "platform/contacts/contact_source.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The contacts of a contacts file's text, in file order: every readable card
// within the limits below; the rest are skipped.
std::vector<ContactRecord> readVcardContacts(std::string_view text);

// The most of a contacts file we read, so that a huge or hostile file costs
// bounded time and memory. Generous for phone exports with photos.
// A larger file is not read at all: the store does not open.
inline constexpr std::size_t maxVcardFileBytes = 16u << 20;
// A larger card is skipped.
inline constexpr std::size_t maxVcardCardBytes = 1u << 20;
// Cards after this many are ignored.
inline constexpr std::size_t maxVcardCards = 10000;

// The complete cards of a contacts file, from BEGIN:VCARD to END:VCARD, in file
// order and each ended by CRLFs; at most `maxCards`, each at most `maxCardBytes`.
// A card without its END, or too large, is left out. Quoted-printable soft line
// breaks are joined here; the parser unfolds the other continued lines. A
// leading byte order mark is passed over.
std::vector<std::string> splitVcards(std::string_view text, std::size_t maxCardBytes, std::size_t maxCards);

// The numbers and display name of one complete card. Mobile is its first CELL
// number, business its first WORK voice number, home its first HOME number, each
// as the card holds it but without a tel: scheme or a ;parameter. The name is
// the card's file-as name (X-EVOLUTION-FILE-AS, else the parser's "Family, Given"
// from N, or the organisation), else its formatted name (FN), else empty.
// Nothing when the card can't be read.
std::optional<ContactRecord> contactFromVcard(const std::string& card);
