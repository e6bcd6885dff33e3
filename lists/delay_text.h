#pragma once

#include <cstdint>
#include <string>

// What the delay file holds for `delayMs` ahead of its line feed: its decimal form,
// "1" for 0 (0 in the file means no stored delay).
std::u16string delayText(std::int32_t delayMs);
