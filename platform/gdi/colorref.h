/*
 * Packs three colour bytes into one DWORD with red lowest, so RGB(0x12, 0x34, 0x56) gives
 * 0x00563412, and unpacks them by shifting and truncating.
 */
#pragma once

#include "platform/base/types.h"

using COLORREF = DWORD;

inline constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
inline constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color); }
inline constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>(color >> 8); }
inline constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>(color >> 16); }
