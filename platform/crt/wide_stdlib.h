#pragma once
// The run time's conversions that the list files use. The multibyte form is UTF-8,
// whatever the process locale.

#include <cstdint>

#include <cstddef>

namespace crt {

// Converts the NUL-terminated `source` into at most `size` bytes of `destination`,
// stopping before a character that would not fit; the NUL is stored when it fits.
// The bytes stored, NUL not counted; (size_t)-1 when `source` holds half a
// surrogate pair. With a null `destination`, the length the whole text needs.
std::size_t wcstombs(char* destination, const char16_t* source, std::size_t size);

// The leading decimal integer of `text`: white space skipped, an optional sign, then
// digits up to the first other character; 0 when there are none. A value beyond
// the 32-bit range gives the nearest end of it.
std::int32_t _wtol(const char16_t* text);

// Writes `value` in `radix` (2 to 36) into `buffer`, NUL-terminated, and returns
// `buffer`; a minus sign only in radix 10, other radixes show the value's 32 bits.
// `buffer` must hold 33 units.
char16_t* _itow(int value, char16_t* buffer, int radix);

}  // namespace crt
