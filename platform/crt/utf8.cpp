/*
 * Converts between UTF-16 and UTF-8 by way of code points. Encoding walks the text with
 * forEachCodePoint and appends each one's bytes; decoding takes one sequence at a time from
 * decodeAt and splits what lies above U+FFFF into a surrogate pair. Broken input never stops the
 * work: it turns into replacement characters, and decodeAt uses up at least one byte each time, so
 * the loop ends.
 */
#include "platform/crt/utf8.h"

namespace crt {

// Each further byte carries six bits: U+20AC becomes E2 82 AC. The value isn't checked, so a
// surrogate passed in would be written as three bytes that decodeAt refuses.
void appendUtf8(char32_t codePoint, std::string& bytes) {
  auto put = [&bytes](char32_t byte) { bytes.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

std::string toUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  forEachCodePoint(text, [&bytes](char32_t codePoint) { appendUtf8(codePoint, bytes); });
  return bytes;
}

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at `at`, or the replacement character over one byte.
Decoded decodeAt(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1};
  // Length 0 marks a continuation byte (80 to BF) standing where a sequence should start.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A lead above F4 could only give values beyond U+10FFFF. The size test keeps the loop below
  // from reading past the end.
  if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return {replacementCharacter, 1};
  // Leaves the lead's own bits: the mask is 1F, 0F or 07 for lengths 2, 3 and 4.
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    // Only the lead is given up, so the byte that broke the sequence is read afresh: E2 41 42
    // gives U+FFFD, then "AB".
    if (!isContinuation(next)) return {replacementCharacter, 1};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool overlong = codePoint < smallest[length];
  bool surrogate = isHighSurrogate(codePoint) || isLowSurrogate(codePoint);
  if (overlong || surrogate || codePoint > 0x10FFFF) return {replacementCharacter, 1};
  return {codePoint, length};
}

}  // namespace

std::u16string fromUtf8(std::string_view bytes) {
  std::u16string units;
  // Enough for any input: one to three bytes give one unit, and four give two.
  units.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    Decoded decoded = decodeAt(bytes, at);
    at += decoded.length;
    if (decoded.codePoint < 0x10000) {
      units.push_back(static_cast<char16_t>(decoded.codePoint));
    } else {
      // For U+1F600 the offset is F600: its upper bits give D83D and its lower ten DE00.
      char32_t offset = decoded.codePoint - 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return units;
}

}  // namespace crt
