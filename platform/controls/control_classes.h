#pragma once
// The platform's control classes: "STATIC", "BUTTON", "EDIT", "LISTBOX" and
// "COMBOBOX". Registering again (after a window system reset, or twice) is harmless.

#include "platform/base/types.h"

void registerControlClasses(HINSTANCE instance);

// Where a control sends its notifications and colour questions: its parent,
// or the owner it was given when created without WS_CHILD.
HWND notifiedWindowOf(HWND control);
// WM_COMMAND with MAKEWPARAM(control id, code) and the control in lParam.
void notifyParent(HWND control, WORD code);
