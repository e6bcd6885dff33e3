#pragma once
// The most of a contacts file we read, so that a huge or hostile file costs
// bounded time and memory. Generous for phone exports with photos.

#include <cstddef>

// A larger file is not read at all: the store does not open.
inline constexpr std::size_t maxVcardFileBytes = 16u << 20;
// A larger card is skipped.
inline constexpr std::size_t maxVcardCardBytes = 1u << 20;
// Cards after this many are ignored.
inline constexpr std::size_t maxVcardCards = 10000;
