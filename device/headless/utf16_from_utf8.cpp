/*
 * Turns UTF-8 bytes into UTF-16 units, one decoded sequence at a time, with surrogate pairs above
 * U+FFFF.
 */
#include "device/headless/utf16_from_utf8.h"

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `at` and moves past it; a bad one counts as one byte.
char32_t decode(std::string_view bytes, std::size_t& at) {
  auto lead = static_cast<unsigned char>(bytes[at++]);
  if (lead < 0x80) return lead;
  int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  // Only the lead has been passed here, so the bytes after it are decoded afresh: a text ending in
  // E2 82 gives two U+FFFD.
  if (length == 0 || at + length - 1 > bytes.size()) return replacement;
  char32_t code = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(bytes[at + i - 1]);
    if (!isContinuation(next)) return replacement;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length; a code below its entry is overlong, as E0 80 80 would be.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return replacement;
  at += length - 1;
  return code;
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view bytes) {
  std::u16string text;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t code = decode(bytes, at);
    if (code < 0x10000) {
      text += static_cast<char16_t>(code);
    } else {
      // U+1F600 leaves 0xF600 after the subtraction: the top bits 0x3D give D83D, the low ten
      // 0x200 give DE00.
      text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return text;
}
