#pragma once

#include "platform/base/types.h"

inline constexpr UINT WM_TRAY_NOTIFY = 3025;
inline constexpr UINT ID_TRAY_ICON = 5000;

// Adds, changes or removes the program's tray icon; `icon` is an icon resource number.
BOOL updateTrayIcon(HWND window, DWORD operation, int icon);
