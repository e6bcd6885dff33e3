#pragma once
// The main window: its procedure, the status texts it shows and its tray icon.

#include "platform/base/types.h"

LRESULT mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The four status lines on the main panel and the caller-number text on the main window.
void createStatusTexts();
void refreshStatusPanel();
void layoutStatusPanel();

// What the tray icon's taps come to the main window as.
inline constexpr UINT WM_TRAY_NOTIFY = 3025;

// Adds, changes or removes the program's tray icon; `icon` is an icon resource number.
BOOL updateTrayIcon(HWND window, DWORD operation, int icon);
