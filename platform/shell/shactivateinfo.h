#pragma once
// The record a window keeps for SHHandleWMActivate and SHHandleWMSettingChange.

#include "platform/base/types.h"

// The record's size on the phone, which the program sets; ours, with a 64-bit
// handle, is larger, and both are accepted.
inline constexpr DWORD PLATFORM_SHACTIVATEINFO_SIZE = 12;

struct SHACTIVATEINFO {
  DWORD cbSize;
  HWND hwndLastFocus;
  UINT fSipUp : 1;
  UINT fSipOnDeactivation : 1;
  UINT fActive : 1;
  UINT fReserved : 29;
};
