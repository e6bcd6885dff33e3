#pragma once
// The dialog window class, "#32770", and its default dialog handling.

#include "platform/base/types.h"

inline constexpr const WCHAR* DIALOG_CLASS_NAME = u"#32770";

// Registers the class unless it is registered; a window-system reset forgets it.
void registerDialogClass();
// What a dialog does with a message its procedure left (returned FALSE for).
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
