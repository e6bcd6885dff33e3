#pragma once
// One change of the tray, as reported to a listener.

#include "platform/base/types.h"

inline constexpr DWORD NIM_ADD = 0;
inline constexpr DWORD NIM_MODIFY = 1;
inline constexpr DWORD NIM_DELETE = 2;

struct TrayChange {
  DWORD operation = NIM_ADD;
  UINT id = 0;
  HWND window = nullptr;
  int iconResourceId = 0;  // the icon's resource number, 0 when unknown or none
};
