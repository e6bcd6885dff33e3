/*
 * Checks the conversions of the wide stdlib layer against literal cases: UTF-16 to UTF-8 within a
 * byte limit, text to a 32-bit integer, and an integer to digits.
 */
#include "platform/crt/wide_stdlib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

TEST(Wcstombs, ConvertsToUtf8) {
  char out[16];
  // 1 + 1 + 2 + 4 bytes; the terminating NUL is not counted.
  EXPECT_EQ(crt::wcstombs(out, u"a/\u00E9\U0001F600", sizeof out), 8u);
  EXPECT_STREQ(out, "a/\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(crt::wcstombs(nullptr, u"a\u00E9", 0), 3u) << "no destination: the length needed";
}

TEST(Wcstombs, HalfAPairCannotBeConverted) {
  char out[16];
  EXPECT_EQ(crt::wcstombs(out, u"a\xD83D", sizeof out), static_cast<std::size_t>(-1));
  EXPECT_EQ(crt::wcstombs(nullptr,
                          u"\xDE00"
                          "a",
                          0),
            static_cast<std::size_t>(-1));
}

TEST(Wcstombs, StopsBeforeACharacterThatDoesNotFit) {
  char out[4];
  std::memset(out, 'z', sizeof out);
  // After a and b one byte of the three is left, too little for the two of U+00E9, so the count
  // stops at 2 and the 'z' stays.
  EXPECT_EQ(crt::wcstombs(out, u"ab\u00E9", 3), 2u);
  EXPECT_EQ(std::string(out, 3), "abz") << "neither half of the character nor the NUL stored";
  EXPECT_EQ(crt::wcstombs(out, u"abc", 4), 3u);
  EXPECT_STREQ(out, "abc");
}

TEST(Wtol, ReadsTheLeadingInteger) {
  struct Case {
    std::u16string text;
    std::int32_t value;
  };
  // Values out of range are held at the nearest limit. A space after the sign leaves no number,
  // and a digit outside ASCII such as U+0662 ends it.
  const Case cases[] = {
      {u"2500", 2500},
      {u"0", 0},
      {u"", 0},
      {u"abc", 0},
      {u" 42ms", 42},
      {u"-5", -5},
      {u"+7", 7},
      {u"\t\r\n 8", 8},
      {u"- 5", 0},
      {u"12 34", 12},
      {u"0010", 10},
      {u"1\x0662", 1},
      {u"2147483647", INT32_MAX},
      {u"2147483648", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"-99999999999999999999999", INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crt::_wtol(c.text.c_str()), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(Itow, WritesDigits) {
  struct Case {
    int value;
    int radix;
    std::u16string text;
  };
  // Only radix 10 shows a sign here: -1 in radix 16 comes out as its 32-bit pattern. Radix 1 gives
  // an empty string.
  const Case cases[] = {
      {0, 10, u"0"},    {1000, 10, u"1000"},   {-5, 10, u"-5"}, {INT_MIN, 10, u"-2147483648"},
      {255, 16, u"ff"}, {-1, 16, u"ffffffff"}, {5, 2, u"101"},  {5, 1, u""},
  };
  for (const Case& c : cases) {
    // Radix 2 needs the most room, 32 digits and the NUL.
    char16_t buffer[34];
    EXPECT_EQ(std::u16string(crt::_itow(c.value, buffer, c.radix)), c.text) << c.value << " radix " << c.radix;
  }
}

}  // namespace
