#pragma once
// The shell's own windows: the top bar, menu bars and popup menus. Their
// classes are registered again whenever the window system has forgotten them
// (tests reset it), and the top bar is made when it does not exist.

#include "platform/base/types.h"
#include "platform/screen/screen_snapshot.h"

inline constexpr WCHAR TOP_BAR_CLASS[] = u"TervaloShellTopBar";
inline constexpr WCHAR MENU_BAR_CLASS[] = u"TervaloShellMenuBar";
inline constexpr WCHAR POPUP_MENU_CLASS[] = u"TervaloShellPopupMenu";

// Makes sure the classes and the top bar exist, and that default windows and
// centred dialogs keep clear of the shell's bars; returns the top bar.
HWND startShell();
// The top bar, or null while the shell has not started.
HWND topBarWindow();
// True for the top bar, a menu bar or a popup menu.
bool isShellWindow(HWND window);

// For tests: closes the popup menu, destroys the menu bars with their menus,
// and forgets the tray icons and the tray listener. Call it before
// resetWindowSystem, which forgets windows without destroying them; menus
// made by the program stay until it destroys them.
void resetShell();

// The shell's part of a screen snapshot: the tray, the caption's OK button,
// the menu bar on the screen and the open popup menu's levels. The shell adds it to every snapshot once
// it has started (a snapshot contributor); the title is the builder's. The
// shell's own windows leave the snapshot's window list: these records show them.
void describeShell(ScreenSnapshot& snapshot);
