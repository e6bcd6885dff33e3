/*
 * Walks a text by code point, appending each as an escape or as UTF-8. UTF-8 input is first
 * converted to UTF-16, so both kinds of text follow the same rules.
 */
#include "platform/screen/quoted_text.h"

#include "platform/crt/utf8.h"

namespace {

void appendEscaped(char32_t character, std::string& out) {
  switch (character) {
    case U'\\': out += "\\\\"; return;
    case U'"': out += "\\\""; return;
    case U'\n': out += "\\n"; return;
    case U'\r': out += "\\r"; return;
    case U'\t': out += "\\t"; return;
    default: break;
  }
  if (character < 0x20 || character == 0x7F) {
    const char* digits = "0123456789ABCDEF";
    out += "\\x";
    // 0x1B gives the digits 1 and B. The test above admits nothing over 0x7F, so both indexes stay
    // within the 16 digits.
    out += digits[character >> 4];
    out += digits[character & 0xF];
    return;
  }
  crt::appendUtf8(character, out);
}

}  // namespace

std::string escaped(std::u16string_view text) {
  std::string out;
  crt::forEachCodePoint(text, [&out](char32_t character) { appendEscaped(character, out); });
  return out;
}

std::string quoted(std::u16string_view text) { return "\"" + escaped(text) + "\""; }

std::string escapedUtf8(std::string_view text) { return escaped(crt::fromUtf8(text)); }
