#pragma once
// The part of the screen left to programs: below the top bar and, while any
// menu bar exists, above the menu bar. In screen coordinates.

#include "platform/base/types.h"
#include "platform/window/rect.h"

inline constexpr UINT SPI_GETWORKAREA = 0x0030;

RECT workArea();
// SPI_GETWORKAREA fills the RECT at `value`; other actions fail.
BOOL SystemParametersInfoW(UINT action, UINT parameter, void* value, UINT flags);
