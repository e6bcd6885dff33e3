#pragma once
// The shell's helpers for dialogs and program windows.

#include "platform/base/types.h"
#include "platform/shell/shactivateinfo.h"
#include "platform/shell/shinitdlginfo.h"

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
