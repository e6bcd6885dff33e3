#pragma once
// The notification tray: icons in the top bar, in the order they were added,
// standing at the bar's right end (left of the caption's OK button while it
// shows). A tap on one posts its callback message to its window with the
// icon's id in wParam and WM_LBUTTONDOWN in lParam (and WM_LBUTTONUP when the
// pointer is lifted), when the icon has NIF_MESSAGE.
// Icons whose window no longer exists are dropped.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <functional>
#include <string>
#include <vector>

// One change of the tray, as reported to a listener.
inline constexpr DWORD NIM_ADD = 0;
inline constexpr DWORD NIM_MODIFY = 1;
inline constexpr DWORD NIM_DELETE = 2;

struct TrayChange {
  DWORD operation = NIM_ADD;
  UINT id = 0;
  HWND window = nullptr;
  int iconResourceId = 0;  // the icon's resource number, 0 when unknown or none
};

// One icon in the tray, as the shell keeps it.
struct TrayIcon {
  HWND window = nullptr;
  UINT id = 0;
  UINT flags = 0;  // the NIF_* fields given so far
  UINT callbackMessage = 0;
  HICON icon = nullptr;
  std::u16string tip;
};

// The record Shell_NotifyIcon takes.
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

// NIM_ADD fails for an icon (window, id) already there or a window that does
// not exist; NIM_MODIFY and NIM_DELETE fail for an icon that is not there.
BOOL Shell_NotifyIcon(DWORD message, NOTIFYICONDATA* data);

const std::vector<TrayIcon>& trayIcons();
// Where the icon at `index` stands on the screen.
RECT trayIconRect(std::size_t index);
// As a tap on the icon at `index` would (down and up); FALSE when there is none.
BOOL tapTrayIcon(std::size_t index);

// Told of each successful change of the tray, so a headless run can print it.
using TrayListener = std::function<void(const TrayChange&)>;
// Replaces the listener; an empty one stops reporting.
void setTrayListener(TrayListener listener);

// For the top bar's window.
void onTrayPointer(POINT screenPoint, bool down);
// Forgets every icon (tests).
void clearTray();
