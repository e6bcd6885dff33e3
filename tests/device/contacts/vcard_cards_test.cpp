/*
 * Checks two steps of vCard reading: splitVcards, which cuts text into complete cards under a size
 * and a count limit, and readVcardContacts, which turns text into contact records. The splitter's
 * results are compared as exact strings, so the line ends it writes are part of what is pinned.
 * The random input at the end mostly asks no more than that the reader returns.
 */
#include "device/contacts/vcard_contacts.h"

#include "tests/platform/contacts/contact_record_printer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string card = "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n";

}  // namespace

TEST(SplitVcards, KeepsCompleteCardsInOrderWithCrlfLineEnds) {
  // The last card has no line end in the input and still gets CRLF. Trailing spaces and lower-case
  // keywords stay as written.
  std::vector<std::string> cards =
      splitVcards("begin:vcard\nFN:A \nend:vcard  \n\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD", 1000, 10);
  EXPECT_EQ(cards, (std::vector<std::string>{"begin:vcard\r\nFN:A \r\nend:vcard  \r\n",
                                             "BEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n"}));
}

TEST(SplitVcards, AByteOrderMarkDoesNotHideTheFirstCard) {
  EXPECT_EQ(splitVcards("\xEF\xBB\xBF" + card, 1000, 10), std::vector<std::string>{card});
}

TEST(SplitVcards, JoinsQuotedPrintableSoftBreaksOnly) {
  // Two soft breaks turn three lines into one, "Maria;;". The NOTE line ends in = too but isn't
  // quoted-printable; joining it would swallow END:VCARD.
  std::vector<std::string> cards = splitVcards(
      "BEGIN:VCARD\r\nN;ENCODING=QUOTED-PRINTABLE:Ma=\r\nria=\r\n;;\r\nNOTE:ends with =\r\nEND:VCARD\r\n", 1000, 10);
  EXPECT_EQ(cards, std::vector<std::string>{"BEGIN:VCARD\r\nN;ENCODING=QUOTED-PRINTABLE:Maria;;\r\nNOTE:ends with =\r\n"
                                            "END:VCARD\r\n"});
}

TEST(SplitVcards, SkipsCardsOverTheSizeAndStopsAtTheCount) {
  std::string large = "BEGIN:VCARD\r\nNOTE:" + std::string(200, 'x') + "\r\nEND:VCARD\r\n";
  // The large card is 231 bytes, over 100, and reading goes on past it to the third card.
  EXPECT_EQ(splitVcards(card + large + card, 100, 10), (std::vector<std::string>{card, card}));
  EXPECT_EQ(splitVcards(card + card + card, 100, 2), (std::vector<std::string>{card, card}));
}

TEST(ReadVcardContacts, SkipsACardHoldingAZeroByte) {
  // The zero byte is added as a string of its own: inside the literal, "\02" would be an octal
  // escape.
  std::string text = "BEGIN:VCARD\nFN:Bad\nTEL;TYPE=CELL:1" + std::string(1, '\0') +
                     "2\nEND:VCARD\nBEGIN:VCARD\nFN:Good\nTEL;TYPE=CELL:333\nEND:VCARD\n";
  EXPECT_EQ(readVcardContacts(text), (std::vector<ContactRecord>{{u"333", u"", u"", u"Good"}}));
}

TEST(ReadVcardContacts, SurvivesGarbage) {
  std::mt19937 random(6);
  // The distribution is over int because the standard allows no char types here.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(byte(random));
  EXPECT_TRUE(readVcardContacts(noise).empty());

  // Card-like noise: begins, ends, soft breaks and fragments in any order.
  const char* pieces[] = {"BEGIN:VCARD\n",
                          "END:VCARD\n",
                          "TEL;TYPE=CELL:",
                          "N;QUOTED-PRINTABLE:=",
                          "=\n",
                          "=C5",
                          ";",
                          ":",
                          "\n ",
                          "TYPE=\"",
                          "\xFF",
                          "FN:",
                          "\r\n"};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::string shaped;
  while (shaped.size() < (1 << 20)) shaped += pieces[piece(random)];
  // Nothing is expected of the result, as the pieces can happen to form whole cards.
  readVcardContacts(shaped);

  // One endless quoted-printable line, and one endless plain one.
  readVcardContacts("BEGIN:VCARD\nN;QUOTED-PRINTABLE:" + std::string(1 << 20, '=') + "\n");
  readVcardContacts("BEGIN:VCARD\nFN:" + std::string(1 << 20, 'x'));
}
