#pragma once
// Raw input from the device (its screen and keys), safe from any thread. Each
// event waits in the program's queue behind the messages posted before it and
// becomes a window message when the program's thread takes it: a pointer
// event goes to the window capturing the pointer, else to the deepest visible
// enabled window under it (WM_LBUTTONDOWN/UP, client coordinates); a key goes
// to the focus window, else to the active one (WM_KEYDOWN/UP). A tap on an
// inactive window activates it; a tap on a disabled window or on no window is dropped.

#include "platform/base/types.h"

void queuePointerDown(int screenX, int screenY);
void queuePointerUp(int screenX, int screenY);
// `character` is what TranslateMessage makes of the key-down, 0 for nothing.
void queueKeyDown(UINT virtualKey, WCHAR character);
void queueKeyUp(UINT virtualKey);
