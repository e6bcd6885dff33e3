#include "lists/list_file.h"

#include "platform/crt/wide_stdlib.h"

#include <algorithm>

namespace {

// The delay text is at most 8 characters long. Only a hand-edited file brings a
// delay beyond that (over a day); it is kept at the nearest value that fits, so that
// the file stays within its format and the delay stays as long as can be stored.
constexpr std::int32_t longestDelay = 99999999;
constexpr std::int32_t mostNegativeDelay = -9999999;

}  // namespace

std::u16string delayText(std::int32_t delayMs) {
  std::int32_t stored = delayMs == 0 ? 1 : std::clamp(delayMs, mostNegativeDelay, longestDelay);
  char16_t digits[33];
  return crt::_itow(stored, digits, 10);
}
