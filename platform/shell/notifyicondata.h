#pragma once
// The record Shell_NotifyIcon takes.

#include "platform/base/types.h"

inline constexpr UINT NIF_MESSAGE = 0x0001;
inline constexpr UINT NIF_ICON = 0x0002;
inline constexpr UINT NIF_TIP = 0x0004;

// The record's size on the phone, which the program passes; our own, with
// 64-bit handles, is larger, and both are accepted.
inline constexpr DWORD PLATFORM_NOTIFYICONDATA_SIZE = 152;

struct NOTIFYICONDATA {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[64];
};
