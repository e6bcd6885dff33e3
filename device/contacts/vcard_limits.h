#pragma once
// The most of a contacts file we read, so that a huge or hostile file costs
// bounded time and memory. Generous for phone exports with photos.

#include <cstddef>

// Reading stops here: the cards that end before it are the store's.
inline constexpr std::size_t maxVcardFileBytes = 16u << 20;
// A larger card is skipped.
inline constexpr std::size_t maxVcardCardBytes = 1u << 20;
// Cards after this many are ignored.
inline constexpr std::size_t maxVcardCards = 100000;
