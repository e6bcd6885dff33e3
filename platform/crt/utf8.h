#pragma once
// UTF-8, the byte form of every text the run time stores, whatever the process locale.

#include <string>
#include <string_view>

namespace crt {

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Appends the UTF-8 form of `codePoint` (a scalar value) to `bytes`.
void appendUtf8(char32_t codePoint, std::string& bytes);

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline char32_t joinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Calls `each` with every code point of `text`; a lone surrogate gives U+FFFD.
template <typename Each>
void forEachCodePoint(std::u16string_view text, Each each) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
      each(joinSurrogates(unit, text[++i]));
    else if (isHighSurrogate(unit) || isLowSurrogate(unit))
      each(replacementCharacter);
    else
      each(unit);
  }
}

std::string toUtf8(std::u16string_view text);
// Each byte that is not part of a well-formed sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view bytes);

}  // namespace crt
