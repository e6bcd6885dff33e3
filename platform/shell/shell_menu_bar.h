#pragma once
// SHCreateMenuBar: a menu bar for a window, from a menu bar resource.

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"

// The record SHCreateMenuBar takes.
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

// Reads RCDATA nToolBarId of hInstRes (see menu_bar_template.h), loads the
// menu it names for its drop-down buttons, takes the labels from the string
// table and creates the bar (see menu_bar_window.h), owned by hwndParent.
// Button images are not drawn: only labels. FALSE, with hwndMB null, for a
// bad record, a missing or malformed resource, or a missing menu a button
// needs. The bar shows while its window is active (SHHandleWMActivate).
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
