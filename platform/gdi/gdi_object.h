#pragma once
// What a brush or font handle stands for. The screen draws with these values;
// nothing is rendered here.

#include "platform/gdi/colorref.h"
#include "platform/gdi/logfont.h"

struct HBRUSHObject {
  COLORREF color;
};

struct HFONTObject {
  LOGFONTW description;
};
