#pragma once
// An RT_ACCELERATOR resource in parsed form.

#include <optional>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/accelerator_entry.h"

struct AcceleratorTable {
  std::vector<AcceleratorEntry> entries;
};

// nullopt when the entries run out before the one marked last.
std::optional<AcceleratorTable> parseAcceleratorTable(std::span<const BYTE> bytes);
