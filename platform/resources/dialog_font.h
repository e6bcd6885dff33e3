#pragma once
// The font a dialog template names (present when its style has DS_SETFONT).

#include <string>

#include "platform/base/types.h"

struct DialogFont {
  WORD pointSize = 0;
  WORD weight = 0;     // 0 in a DIALOG template, which carries none
  bool italic = false;
  BYTE charset = 0;
  std::u16string faceName;
};
