#pragma once
// Filled by BeginPaint: where to draw and which part needs it.

#include "platform/base/types.h"
#include "platform/window/rect.h"

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
