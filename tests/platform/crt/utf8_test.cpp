/*
 * Runs tables of literal cases through the two converters between UTF-16 and UTF-8 and compares
 * each result whole. In both directions input that cannot be converted becomes U+FFFD, and the
 * good text around it is kept.
 */
#include "platform/crt/utf8.h"

#include <gtest/gtest.h>

namespace {

// A surrogate pair must come out as one four-byte sequence, while a half without its partner gives
// EF BF BD, the three bytes of U+FFFD.
TEST(ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
  const struct {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"+48501234567", "+48501234567"},
      {u"\u00e9", "\xc3\xa9"},
      {u"\u20ac1",
       "\xe2\x82\xac"
       "1"},
      {u"\U0001F4DE", "\xf0\x9f\x93\x9e"},
      {std::u16string(1, u'\xd800') + u"1",
       "\xef\xbf\xbd"
       "1"},
      {std::u16string(1, u'\xdc00'), "\xef\xbf\xbd"},
  };
  for (const auto& c : cases) EXPECT_EQ(crt::toUtf8(c.text), c.utf8);
}

// Replacement goes by the byte, not by the sequence: E2 82 broken off before an x gives two
// U+FFFD, and the x itself is not swallowed.
TEST(FromUtf8, ConvertsWellFormedTextAndReplacesEachBadByte) {
  struct Case {
    std::string_view bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"", u""},
      {"+48 501", u"+48 501"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       u"Łódź"},
      {"\xE2\x82\xAC", u"€"},
      {"\xF0\x9F\x93\x9E", u"\U0001F4DE"},  // one code point, two code units
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\x80", u"\uFFFD"},
      {"\xC5", u"\uFFFD"},  // cut short at the end
      {"\xE2\x82"
       "x",
       u"\uFFFD\uFFFDx"},                                 // cut short before another character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(crt::fromUtf8(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

}  // namespace
