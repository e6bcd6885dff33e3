#pragma once
// Where a dialog or control sits: position and size in dialog units.

#include <cstdint>

struct DialogPlacement {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t cx = 0;
  std::int16_t cy = 0;

  bool operator==(const DialogPlacement&) const = default;
};
