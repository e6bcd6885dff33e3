/*
 * Cuts the text of a contacts file into single cards and turns each into a contact. Text goes from
 * Lines through logicalLine, which may pull further lines from the same Lines object, and
 * splitVcards gathers the joined lines between a begin and an end line. readVcardContacts keeps
 * only the cards that contactFromVcard can turn into a contact.
 */
#include "device/contacts/vcard_contacts.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
         });
}

bool containsIgnoringCase(std::string_view text, std::string_view word) {
  // Adding on the left keeps this right for a text shorter than the word, where text.size() -
  // word.size() would wrap round.
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at)
    if (equalsIgnoringCase(text.substr(at, word.size()), word)) return true;
  return false;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// Hands out the file's physical lines, without their line ends.
class Lines {
public:
  explicit Lines(std::string_view text) : rest_(text) {}

  std::optional<std::string_view> next() {
    if (rest_.empty()) return std::nullopt;
    std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

private:
  std::string_view rest_;
};

// A property line with its quoted-printable soft breaks (a '=' ending the line)
// joined to the lines they continue.
std::string logicalLine(std::string_view first, Lines& lines) {
  std::string line(first);
  bool quotedPrintable = containsIgnoringCase(first.substr(0, first.find(':')), "QUOTED-PRINTABLE");
  while (quotedPrintable && !line.empty() && line.back() == '=') {
    // The '=' goes only when a line follows: "NOTE;QUOTED-PRINTABLE:ab=" and then "cd" give
    // "NOTE;QUOTED-PRINTABLE:abcd", while at the end of the text it stays.
    std::optional<std::string_view> next = lines.next();
    if (!next) break;
    line.pop_back();
    line += *next;
  }
  return line;
}

}  // namespace

std::vector<std::string> splitVcards(std::string_view text, std::size_t maxCardBytes, std::size_t maxCards) {
  std::vector<std::string> cards;
  std::string card;
  bool open = false;
  // A byte order mark would hide the first BEGIN.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Lines lines(text);
  while (cards.size() < maxCards) {
    std::optional<std::string_view> physical = lines.next();
    if (!physical) break;
    std::string line = logicalLine(*physical, lines);
    std::string_view trimmed = withoutTrailingBlanks(line);
    if (equalsIgnoringCase(trimmed, "BEGIN:VCARD")) {
      // A card begun inside another ends the broken one unread.
      card.clear();
      open = true;
    }
    if (!open) continue;
    card.append(line).append("\r\n");
    // The size counts the added CRLFs and is checked before the end line, so a card that outgrows
    // the bound on its END:VCARD is dropped too. With open false, lines are passed over until the
    // next begin line.
    if (card.size() > maxCardBytes) {
      open = false;
      card.clear();
    } else if (equalsIgnoringCase(trimmed, "END:VCARD")) {
      cards.push_back(std::move(card));
      // A moved-from string has no certain content, so it is emptied before the next card.
      card.clear();
      open = false;
    }
  }
  return cards;
}

std::vector<ContactRecord> readVcardContacts(std::string_view text) {
  std::vector<ContactRecord> contacts;
  for (const std::string& card : splitVcards(text, maxVcardCardBytes, maxVcardCards))
    if (std::optional<ContactRecord> contact = contactFromVcard(card)) contacts.push_back(std::move(*contact));
  return contacts;
}
