#pragma once
// One icon in the tray, as the shell keeps it.

#include "platform/base/types.h"

#include <string>

struct TrayIcon {
  HWND window = nullptr;
  UINT id = 0;
  UINT flags = 0;  // the NIF_* fields given so far
  UINT callbackMessage = 0;
  HICON icon = nullptr;
  std::u16string tip;
};
