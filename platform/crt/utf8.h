#pragma once
// UTF-8, the byte form of every text the run time stores, whatever the process locale.

#include <string>

namespace crt {

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Appends the UTF-8 form of `codePoint` (a scalar value) to `bytes`.
void appendUtf8(char32_t codePoint, std::string& bytes);

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline char32_t joinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace crt
