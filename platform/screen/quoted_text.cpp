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
    out += digits[character >> 4];
    out += digits[character & 0xF];
    return;
  }
  crt::appendUtf8(character, out);
}

}  // namespace

std::string escaped(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (crt::isHighSurrogate(unit) && i + 1 < text.size() && crt::isLowSurrogate(text[i + 1]))
      appendEscaped(crt::joinSurrogates(unit, text[++i]), out);
    else if (crt::isHighSurrogate(unit) || crt::isLowSurrogate(unit))
      appendEscaped(crt::replacementCharacter, out);
    else
      appendEscaped(unit, out);
  }
  return out;
}

std::string quoted(std::u16string_view text) { return "\"" + escaped(text) + "\""; }
