#pragma once
// What an HACCEL points at: a parsed accelerator table.

#include "platform/resources/accelerator_table.h"

struct HACCELObject {
  AcceleratorTable table;
};
