/*
 * Checks that a BSTR carries its length apart from the terminating zero, and how empty and null
 * texts differ.
 */
#include "platform/contacts/bstr.h"

#include <gtest/gtest.h>

#include <string>

TEST(Bstr, CopiesTextAndKnowsItsLength) {
  BSTR text = SysAllocString(u"555 0100");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 8u);
  EXPECT_EQ(std::u16string(text), u"555 0100");
  SysFreeString(text);
}

TEST(Bstr, KeepsEmbeddedZerosWithinItsLength) {
  const char16_t units[] = {u'a', 0, u'b'};
  BSTR text = SysAllocStringLen(units, 3);
  EXPECT_EQ(SysStringLen(text), 3u);
  // Built with an explicit length, as constructing from the pointer alone would stop at the zero
  // after 'a'.
  EXPECT_EQ(std::u16string(text, 3), std::u16string(units, 3));
  EXPECT_EQ(text[3], 0);
  SysFreeString(text);
}

TEST(Bstr, EmptyAndNullTexts) {
  BSTR empty = SysAllocString(u"");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SysStringLen(empty), 0u);
  SysFreeString(empty);

  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
}
