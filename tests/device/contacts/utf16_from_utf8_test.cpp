#include "device/contacts/utf16_from_utf8.h"

#include <gtest/gtest.h>

TEST(Utf16FromUtf8, ConvertsWellFormedTextAndReplacesEachBadByte) {
  struct Case {
    std::string_view bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"", u""},
      {"+48 501", u"+48 501"},
      {"\xC5\x81\xC3\xB3""d\xC5\xBA", u"Łódź"},
      {"\xE2\x82\xAC", u"€"},
      {"\xF0\x9F\x93\x9E", u"\U0001F4DE"},  // one code point, two code units
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\x80", u"\uFFFD"},
      {"\xC5", u"\uFFFD"},                          // cut short at the end
      {"\xE2\x82" "x", u"\uFFFD\uFFFDx"},           // cut short before another character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(utf16FromUtf8(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}
