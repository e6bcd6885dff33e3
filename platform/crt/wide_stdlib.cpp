/*
 * Turns UTF-16 text into UTF-8 bytes or a 32-bit integer, and an integer into UTF-16 digits,
 * without consulting the process locale. The conversions don't call one another and keep no state
 * between calls; input text must be NUL-terminated.
 */
#include "platform/crt/wide_stdlib.h"

#include "platform/crt/utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace crt {
namespace {

bool isSpace(char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); }

}  // namespace

std::size_t wcstombs(char* destination, const char16_t* source, std::size_t size) {
  std::size_t stored = 0;
  std::string bytes;
  for (const char16_t* unit = source;; ++unit) {
    char32_t codePoint = *unit;
    if (isHighSurrogate(codePoint) && isLowSurrogate(unit[1]))
      codePoint = joinSurrogates(codePoint, *++unit);
    else if (isHighSurrogate(codePoint) || isLowSurrogate(codePoint))
      return static_cast<std::size_t>(-1);
    bytes.clear();
    appendUtf8(codePoint, bytes);
    // A character is stored whole or not at all, and the NUL passes the same test. With size 3,
    // "aé" fills 1 + 2 bytes, the NUL no longer fits, and 3 is returned with no terminator
    // written.
    if (destination && stored + bytes.size() > size) return stored;
    if (destination) std::copy(bytes.begin(), bytes.end(), destination + stored);
    if (codePoint == 0) return stored;
    stored += bytes.size();
  }
}

std::int32_t _wtol(const char16_t* text) {
  while (isSpace(*text)) ++text;
  bool negative = *text == u'-';
  if (*text == u'-' || *text == u'+') ++text;
  // One more than the largest positive value, so that -2147483648 is reached exactly. Capping
  // after each digit keeps a long run of digits from overflowing 64 bits.
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    magnitude = std::min(magnitude * 10 + (*text - u'0'), limit);
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

char16_t* _itow(int value, char16_t* buffer, int radix) {
  char16_t* out = buffer;
  if (radix < 2 || radix > 36) {
    *out = 0;
    return buffer;
  }
  bool negative = radix == 10 && value < 0;
  std::uint32_t rest = static_cast<std::uint32_t>(value);
  if (negative) {
    // Negating as unsigned is defined for the smallest int too: -2147483648 gives 2147483648.
    rest = 0u - rest;
    *out++ = u'-';
  }
  char16_t* digits = out;
  do {
    std::uint32_t digit = rest % static_cast<std::uint32_t>(radix);
    *out++ = static_cast<char16_t>(digit < 10 ? u'0' + digit : u'a' + digit - 10);
    rest /= static_cast<std::uint32_t>(radix);
  } while (rest != 0);
  *out = 0;
  // Digits were made lowest first: 26 in radix 16 gives 'a', '1', which becomes "1a". A sign stays
  // in front.
  std::reverse(digits, out);
  return buffer;
}

}  // namespace crt
