#pragma once
// The about panel and the help dialog. The help dialog shows the help text on a
// light green background, laid out over the main window.

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"

inline constexpr COLORREF HELP_BACKGROUND = RGB(160, 250, 160);
inline constexpr UINT_PTR IDT_HELP_SELECTION = 40003;

INT_PTR HelpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ClearHelpSelection(HWND dialog, UINT message, UINT_PTR timerId, DWORD time);

// The about template's procedure: the main panel and the about box alike.
INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fills helpText with the help text shown by the help dialog.
void buildHelpText();
