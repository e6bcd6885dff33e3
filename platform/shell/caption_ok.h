#pragma once
// The "ok" button at the top bar's right end. The top bar stands for the
// foreground window's caption, so it shows that caption's OK button: for the
// foreground window when its extended style asks for one
// (WS_EX_CAPTIONOKBTN), else for the topmost visible child with a caption that
// asks (a panel filling the window). A tap on it (down and up on it) posts
// WM_COMMAND IDOK to that window, as the caption's button would.

#include "platform/base/types.h"
#include "platform/window/geometry.h"

#include <optional>

// The window the button serves now; null while it is not shown.
HWND captionOkWindow();
// Where it stands on the screen, when it is shown.
std::optional<RECT> captionOkRect();
// Held down by the pointer now.
bool captionOkPressed();

// For the top bar's window: presses on the button, and taps it when the
// pointer is lifted on it; other points leave it alone.
void onCaptionOkPointer(HWND topBar, POINT screenPoint, bool down);
