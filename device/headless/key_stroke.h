#pragma once
// One raw key event a script line sends to the program.

#include "platform/base/types.h"

struct KeyStroke {
  bool down = true;
  UINT virtualKey = 0;
  WCHAR character = 0;  // what a key-down types, 0 for nothing
  bool operator==(const KeyStroke&) const = default;
};
