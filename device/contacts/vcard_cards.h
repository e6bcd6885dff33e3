#pragma once

#include <string>
#include <string_view>
#include <vector>

// The complete cards of a contacts file, from BEGIN:VCARD to END:VCARD, in file
// order and each ended by CRLFs; at most `maxCards`, each at most `maxCardBytes`.
// A card without its END, or too large, is left out. Quoted-printable soft line
// breaks are joined here; the parser unfolds the other continued lines. A
// leading byte order mark is passed over.
std::vector<std::string> splitVcards(std::string_view text, std::size_t maxCardBytes, std::size_t maxCards);
