#pragma once
// Where a control sends its notifications and colour questions: its parent,
// or the owner it was given when created without WS_CHILD.

#include "platform/base/types.h"

HWND notifiedWindowOf(HWND control);
// WM_COMMAND with MAKEWPARAM(control id, code) and the control in lParam.
void notifyParent(HWND control, WORD code);
