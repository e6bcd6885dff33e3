#pragma once
// One resource of a loaded module; HRSRC points at it.

#include <span>

#include "platform/base/types.h"
#include "platform/resources/name_or_id.h"

struct HRSRCObject {
  NameOrId type;
  NameOrId name;
  WORD language = 0;
  std::span<const BYTE> data;  // inside the module's own copy of the bytes
};
