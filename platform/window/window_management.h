#pragma once
// Window classes, windows, their places, visibility, activation, focus and
// enabling. For the program's user-interface thread only, except IsWindow and FindWindowW.
//
// Windows have no frame here: the client area is the whole window. A child's
// position is relative to its parent's client area, a top-level window's to
// the screen. Handles are never reused, so a destroyed window's stays invalid.

#include "platform/base/types.h"
#include "platform/window/geometry.h"
#include "platform/window/messages.h"

// The description of a window class handed to RegisterClassW.
using HCURSOR = HICON;

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};

using ATOM = WORD;

inline LPCWSTR MAKEINTATOM(ATOM atom) { return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(atom)); }

// 0 for a class name that is already registered (names compare without case;
// one set of names for the whole process, whatever the instance).
ATOM RegisterClassW(const WNDCLASSW* windowClass);
// FALSE while windows of the class exist.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// Sends WM_CREATE (CREATESTRUCTW* in lParam; -1 fails the creation and
// destroys the window), WM_SIZE and WM_MOVE, then shows the window if the
// style asks for WS_VISIBLE. A window not WS_CHILD with a parent is owned by it.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
// Destroys owned windows first; then WM_DESTROY to the window, then to its
// children, parents before children.
BOOL DestroyWindow(HWND window);
// Safe from any thread. Also true for a live stand-in of another process's window.
BOOL IsWindow(HWND window);
// Top-level windows only; a null class or title matches any. Safe from any
// thread. Without a window of our own it looks for one of the same user's
// other processes (class and title both given): the stand-in handle it returns
// takes PostMessageW with WM_SHOWWINDOW and SetForegroundWindow, and nothing else.
HWND FindWindowW(LPCWSTR className, LPCWSTR title);
HWND GetParent(HWND window);
// The window itself when it is not a child, else its top-level ancestor; a
// handle that names no window comes back as it is.
HWND topLevelOf(HWND window);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND window);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;

// Sends WM_SHOWWINDOW when the visibility changes; returns the previous
// visibility. Minimising works as on the phone: the window stays visible but
// goes behind the others and loses activation until shown or brought forward.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
// Accepts a handle with its lowest bit set, as the phone does. Restores a
// minimised window; sends WM_ACTIVATE to the window losing and the one gaining activation.
// A window disabled by a modal dialog it owns brings that dialog forward instead
// (of its popups, the one active last), here and wherever a window is activated.
BOOL SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
// Sends WM_SIZE when the size changes and WM_MOVE when the position does.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);

inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// HWND_TOP or HWND_BOTTOM as `insertAfter`. Showing or hiding through the
// flags sends no WM_SHOWWINDOW, as on the phone.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

// Returns nonzero when the window was disabled before. Sends WM_ENABLE on a change.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
// Sends WM_KILLFOCUS to the window losing focus, then WM_SETFOCUS to the one gaining it.
HWND SetFocus(HWND window);
HWND GetFocus();

// Window texts, through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH so that a
// window procedure can answer them itself. Lengths count UTF-16 code units.
BOOL SetWindowTextW(HWND window, LPCWSTR text);
// Copies at most size - 1 units and a terminating zero; returns the units copied.
int GetWindowTextW(HWND window, LPWSTR buffer, int size);
int GetWindowTextLengthW(HWND window);
BOOL SetDlgItemTextW(HWND parent, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND parent, int id, LPWSTR buffer, int size);

// What CreateWindowExW was asked for; WM_CREATE carries a pointer to it in lParam.
struct CREATESTRUCTW {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
