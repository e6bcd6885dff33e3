#pragma once
// The notification tray: icons in the top bar, in the order they were added,
// standing at the bar's right end. A tap on one posts its callback message to
// its window with the icon's id in wParam and WM_LBUTTONDOWN in lParam (and
// WM_LBUTTONUP when the pointer is lifted), when the icon has NIF_MESSAGE.
// Icons whose window no longer exists are dropped.

#include "platform/base/types.h"
#include "platform/shell/notifyicondata.h"
#include "platform/shell/tray_change.h"
#include "platform/shell/tray_icon.h"
#include "platform/window/point.h"
#include "platform/window/rect.h"

#include <functional>
#include <vector>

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
