/*
 * Checks toUtf8 on characters of one to four bytes, and on a lone surrogate, high or low, which
 * becomes U+FFFD, the bytes ef bf bd.
 */
#include "device/phone/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
  const struct {
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {u"+48501234567", "+48501234567"},
      {u"\u00e9", "\xc3\xa9"},
      {u"\u20ac1", "\xe2\x82\xac" "1"},
      {u"\U0001F4DE", "\xf0\x9f\x93\x9e"},
      {std::u16string(1, u'\xd800') + u"1", "\xef\xbf\xbd" "1"},
      {std::u16string(1, u'\xdc00'), "\xef\xbf\xbd"},
  };
  for (const auto& c : cases) EXPECT_EQ(toUtf8(c.text), c.utf8);
}

}  // namespace
