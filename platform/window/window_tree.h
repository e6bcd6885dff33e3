#pragma once
// The window tree and what the window system itself does to its windows:
// walking, activating, showing, placing, invalidating. Internal.

#include "platform/base/types.h"
#include "platform/window/geometry.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

#include <vector>

// The window itself when it is top-level, else its top-level ancestor.
Window* topLevelOf(Window& window);
// True when `candidate` is `root` or lies below it.
bool isWithin(HWND root, HWND candidate);
// Where the window's client area starts on the screen.
POINT screenOrigin(const Window& window);
// The list the window is ordered in among its siblings, topmost first.
std::vector<HWND>& siblingsOf(const Window& window);
void bringToTop(const Window& window);
void sendToBottom(const Window& window);

// Which top-level window is active.
// Makes `window` (top-level, or null) the active window: WM_ACTIVATE goes to
// the one losing activation, the focus leaves it, then WM_ACTIVATE goes to the
// one gaining it, which comes to the top. A window disabled while a popup it
// owns is up (a modal dialog) is not made active: that popup, the one of
// them active last, is.
void activate(HWND window);
// When `leaving` is active, activates the topmost other window that can be.
void activateAnotherThan(HWND leaving);

// Showing and hiding a window without announcing it.
// Visible, and invalid so that it is painted.
void markShown(Window& window);
// Invisible; the focus leaves it, and so does activation if it is top-level.
void markHidden(Window& window);

// Moving and sizing a window.
// Gives the window `rect` (in its parent's client coordinates) and sends
// WM_SIZE if the size changed and WM_MOVE if the position did. Repaints the
// window when `repaint`, and when its class redraws on that change of size.
void place(Window& window, RECT rect, bool repaint);
// WM_SIZE with the client size, and WM_MOVE with the client area's position.
void sendSize(HWND window, const RECT& rect);
void sendMove(HWND window, const RECT& rect);
// Two coordinates as a message carries them, 16 signed bits each.
LPARAM packPoint(LONG x, LONG y);

// Invalid areas.
// Adds `area` (client coordinates; null for the whole client area) to the window's invalid area.
void invalidate(Window& window, const RECT* area, bool erase);
// The first invalid visible window the filter matches, parents before their
// children, topmost first; nullptr when none.
Window* windowToPaint(const MessageFilter& filter);
