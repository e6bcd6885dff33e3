/*
 * Bit flags that share one DWORD with the WS_ styles, combined with | and tested with &.
 */
#pragma once
// Window styles that only dialogs read (the low bits of a dialog's style).

#include "platform/base/types.h"

inline constexpr DWORD DS_ABSALIGN = 0x0001;
inline constexpr DWORD DS_SYSMODAL = 0x0002;
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_NOFAILCREATE = 0x0010;
inline constexpr DWORD DS_LOCALEDIT = 0x0020;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_NOIDLEMSG = 0x0100;
inline constexpr DWORD DS_SETFOREGROUND = 0x0200;
inline constexpr DWORD DS_CONTROL = 0x0400;
// Wins over DS_ABSALIGN in dialogRect when both are set on a popup.
inline constexpr DWORD DS_CENTER = 0x0800;
inline constexpr DWORD DS_CENTERMOUSE = 0x1000;
inline constexpr DWORD DS_CONTEXTHELP = 0x2000;
// Two bits, 0x0048: compare the masked value with the whole constant, as a nonzero test also
// passes for DS_SETFONT alone.
inline constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;
