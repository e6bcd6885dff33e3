#pragma once
// The help dialog: the help text on a light green background, laid out over the main window.

#include "platform/base/types.h"
#include "platform/gdi/colorref.h"

inline constexpr COLORREF HELP_BACKGROUND = RGB(160, 250, 160);
inline constexpr UINT_PTR IDT_HELP_SELECTION = 40003;

INT_PTR HelpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ClearHelpSelection(HWND dialog, UINT message, UINT_PTR timerId, DWORD time);
