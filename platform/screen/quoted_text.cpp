#include "platform/screen/quoted_text.h"

#include "platform/crt/utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct Range {
  char32_t first, last;
};

// What would show as something else, or not at all, and so could make a line read as
// another: the C1 controls (U+009B alone starts a terminal's command), the line and
// paragraph separators, and Unicode's format characters (category Cf): bidi
// embeddings, overrides and isolates, zero-width characters, the byte order mark,
// invisible operators, tags. In order.
constexpr Range invisible[] = {
    {0x0080, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool isInvisible(char32_t character) {
  const Range* after = std::upper_bound(std::begin(invisible), std::end(invisible), character,
                                        [](char32_t c, const Range& range) { return c < range.first; });
  return after != std::begin(invisible) && character <= std::prev(after)->last;
}

void appendHex(char32_t value, int digits, std::string& out) {
  const char* hex = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xF];
}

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
    out += "\\x";
    appendHex(character, 2, out);
  } else if (isInvisible(character)) {
    out += "\\u{";
    appendHex(character, character > 0xFFFF ? 5 : 4, out);
    out += "}";
  } else {
    crt::appendUtf8(character, out);
  }
}

}  // namespace

std::string escaped(std::u16string_view text) {
  std::string out;
  crt::forEachCodePoint(text, [&out](char32_t character) { appendEscaped(character, out); });
  return out;
}

std::string quoted(std::u16string_view text) { return "\"" + escaped(text) + "\""; }

std::string escapedUtf8(std::string_view text) { return escaped(crt::fromUtf8(text)); }
