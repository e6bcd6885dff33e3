// Texts from outside as the transcript and `screen` print them: one line that reads
// as what it holds, with nothing a terminal would act on or a reader mistake.

#include "platform/screen/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row goes through both functions, which pins the quoted form as exactly the escaped form
// with one double quote at either end.
TEST(QuotedText, WhatCouldReadAsSomethingElseIsEscaped) {
  struct Case {
    const char* what;
    std::u16string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text and other scripts", u"+48 501 234 567, Małgorzata Ø 😀", "+48 501 234 567, Małgorzata Ø 😀"},
      {"the escapes of C", u"\\ \" \n \r \t", "\\\\ \\\" \\n \\r \\t"},
      {"other ASCII controls", u"\x01\x1b[2J\x7f", "\\x01\\x1B[2J\\x7F"},
      {"C1 controls, the 8-bit CSI among them", u"\u0080\u0085\u009b31m\u009f",
       "\\u{0080}\\u{0085}\\u{009B}31m\\u{009F}"},
      {"bidi overrides and embeddings", u"\u202e765\u202d\u202a\u202b\u202c",
       "\\u{202E}765\\u{202D}\\u{202A}\\u{202B}\\u{202C}"},
      {"bidi isolates and marks", u"\u2066\u2067\u2068\u2069\u200e\u200f\u061c",
       "\\u{2066}\\u{2067}\\u{2068}\\u{2069}\\u{200E}\\u{200F}\\u{061C}"},
      {"zero-width characters and the BOM", u"5\u200b0\u200c1\u200d2\u2060\ufeff",
       "5\\u{200B}0\\u{200C}1\\u{200D}2\\u{2060}\\u{FEFF}"},
      {"line and paragraph separators", u"a\u2028b\u2029", "a\\u{2028}b\\u{2029}"},
      {"soft hyphen and invisible operators", u"\u00ad\u2062\u2064", "\\u{00AD}\\u{2062}\\u{2064}"},
      {"tags beyond the BMP", u"\U000E0001\U000E0041\U000E007F", "\\u{E0001}\\u{E0041}\\u{E007F}"},
      {"neighbours of the ranges stay", u"\u00a0\u200a\u2010\u202f\u2065\u2070\ufefe",
       "\u00a0\u200a\u2010\u202f\u2065\u2070\ufefe"},
      {"a lone surrogate",
       u"a\xD800"
       "b\xDC00",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escaped(c.text), c.shown) << c.what;
    // The leading :: keeps argument-dependent lookup from also considering std::quoted, as the
    // argument is a std type.
    EXPECT_EQ(::quoted(c.text), "\"" + c.shown + "\"") << c.what;
  }
}

TEST(QuotedText, OutsideUtf8IsEscapedAlike) {
  // E2 80 AE is U+202E and C2 9B is U+009B, so the bytes are decoded before escaping. The split
  // keeps the letters abc out of the hex escape.
  EXPECT_EQ(escapedUtf8("\xE2\x80\xAE"
                        "abc\xC2\x9B\x1b"),
            "\\u{202E}abc\\u{009B}\\x1B");
  EXPECT_EQ(escapedUtf8("50\xFF"
                        "1"),
            "50\xEF\xBF\xBD"
            "1")
      << "a byte that is not UTF-8 shows as U+FFFD";
}

}  // namespace
