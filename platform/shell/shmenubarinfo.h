#pragma once
// The record SHCreateMenuBar takes.

#include "platform/base/types.h"
#include "platform/gdi/colorref.h"

inline constexpr DWORD SHCMBF_EMPTYBAR = 0x0001;  // a bar without buttons

// The record's size on the phone, which the program passes; our own, with
// 64-bit handles, is larger, and both are accepted.
inline constexpr DWORD PLATFORM_SHMENUBARINFO_SIZE = 36;

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;  // the menu bar resource (RCDATA)
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;  // out: the bar's window
  COLORREF clrBk;
};
