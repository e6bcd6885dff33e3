#pragma once
// The shell's helpers for dialogs and program windows.

#include "platform/base/types.h"

// The record a window keeps for SHHandleWMActivate and SHHandleWMSettingChange.
// The record's size on the phone, which the program sets; ours, with a 64-bit
// handle, is larger, and both are accepted.
inline constexpr DWORD PLATFORM_SHACTIVATEINFO_SIZE = 12;

struct SHACTIVATEINFO {
  DWORD cbSize;
  HWND hwndLastFocus;
  UINT fSipUp : 1;
  UINT fSipOnDeactivation : 1;
  UINT fActive : 1;
  UINT fReserved : 29;
};

// The record SHInitDialog takes.
inline constexpr DWORD SHIDIM_FLAGS = 0x0001;

inline constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
inline constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
inline constexpr DWORD SHIDIF_EMPTYMENU = 0x0020;
inline constexpr DWORD SHIDIF_WANTSCROLLBAR = 0x0040;

struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};

// With SHIDIM_FLAGS and SHIDIF_SIZEDLG or SHIDIF_SIZEDLGFULLSCREEN: sizes the
// dialog to the work area (the full screen width, from the top bar down to
// the menu bar), in its parent's coordinates for a child, and keeps it so
// through rotations. Other flags are accepted and change nothing; without
// flags the dialog is untouched. FALSE for a missing record or dialog.
BOOL SHInitDialog(SHINITDLGINFO* info);

// For WM_ACTIVATE: records whether the window is active and shows its menu
// bars while it is, hiding them while it is not (the shell shows the active
// window's bar). FALSE for a missing record or a size it does not know.
BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, DWORD flags);

// For WM_SETTINGCHANGE: a top-level window spanning the screen's width is
// fitted to the work area if it no longer matches it (rotateScreen has
// normally done so already). FALSE for a missing record or window.
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

// Starts the shell (top bar and the shell's window classes); the controls
// the program uses need nothing more.
BOOL SHInitExtraControls();
