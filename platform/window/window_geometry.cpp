/*
 * Reads and changes window rectangles, which are stored relative to the parent or the screen.
 * MoveWindow and SetWindowPos both end in place, which stores the new rectangle, invalidates if
 * needed and then sends WM_SIZE before WM_MOVE. SetWindowPos also handles z-order, visibility and
 * activation around that step.
 */
#include "platform/window/messages.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

#include <algorithm>

namespace {

LONG width(const RECT& r) { return r.right - r.left; }
LONG height(const RECT& r) { return r.bottom - r.top; }

// Negative sizes collapse to 0, so right and bottom never lie before left and top: rectOf(10, 10,
// -5, 20) gives {10,10,10,30}.
RECT rectOf(int x, int y, int w, int h) { return RECT{x, y, x + std::max(w, 0), y + std::max(h, 0)}; }

// Each class style watches its own dimension: with CS_HREDRAW alone, a change of height does not
// repaint. A class that is not found counts as having neither style.
bool redrawsOnResize(const Window& window, const RECT& from, const RECT& to) {
  WindowClass* windowClass = windowSystem().program().classes.findAtom(window.classAtom);
  UINT style = windowClass ? windowClass->description.style : 0;
  return ((style & CS_HREDRAW) && width(from) != width(to)) || ((style & CS_VREDRAW) && height(from) != height(to));
}

void applyZOrder(const Window& window, HWND insertAfter) {
  if (insertAfter == HWND_BOTTOM)
    sendToBottom(window);
  else if (insertAfter == HWND_TOP)
    bringToTop(window);
}

}  // namespace

void place(Window& window, RECT rect, bool repaint) {
  RECT old = window.rect;
  // Stored before invalidate, which takes the client area from the record and so covers the new
  // size.
  window.rect = rect;
  // Kept apart from the record, because the WM_SIZE handler may destroy the window before WM_MOVE
  // is due.
  HWND handle = window.handle;
  bool resized = width(old) != width(rect) || height(old) != height(rect);
  bool moved = old.left != rect.left || old.top != rect.top;
  if (repaint || redrawsOnResize(window, old, rect)) invalidate(window, nullptr, true);
  if (resized) sendSize(handle, rect);
  if (moved && findWindow(handle)) sendMove(handle, rect);
}

void sendSize(HWND window, const RECT& rect) {
  SendMessageW(window, WM_SIZE, SIZE_RESTORED, packPoint(width(rect), height(rect)));
}

void sendMove(HWND window, const RECT& rect) { SendMessageW(window, WM_MOVE, 0, packPoint(rect.left, rect.top)); }

// The casts keep the low 16 bits, so negative values survive if read back as signed: x -5 and y 3
// pack as 0xFFFB in the low word and 0x0003 in the high word.
LPARAM packPoint(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

BOOL GetWindowRect(HWND window, RECT* rect) {
  Window* record = findWindow(window);
  if (!record || !rect) return FALSE;
  POINT origin = screenOrigin(*record);
  *rect = RECT{origin.x, origin.y, origin.x + width(record->rect), origin.y + height(record->rect)};
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  Window* record = findWindow(window);
  if (!record || !rect) return FALSE;
  *rect = RECT{0, 0, width(record->rect), height(record->rect)};
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int w, int h, BOOL repaint) {
  Window* record = findWindow(window);
  if (!record) return FALSE;
  place(*record, rectOf(x, y, w, h), repaint);
  return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int w, int h, UINT flags) {
  Window* record = findWindow(window);
  if (!record) return FALSE;
  RECT rect = record->rect;
  // Each step keeps what the other sets. With SWP_NOSIZE, moving {10,10,60,40} to 100, 50 gives
  // {100,50,150,80}.
  if (!(flags & SWP_NOMOVE)) rect = rectOf(x, y, width(rect), height(rect));
  if (!(flags & SWP_NOSIZE)) rect = rectOf(rect.left, rect.top, w, h);
  if (!(flags & SWP_NOZORDER)) applyZOrder(*record, insertAfter);
  if ((flags & SWP_SHOWWINDOW) && !(record->style & WS_VISIBLE)) markShown(*record);
  if ((flags & SWP_HIDEWINDOW) && (record->style & WS_VISIBLE)) markHidden(*record);
  // Compared before place overwrites the stored rectangle.
  bool changed = rect.left != record->rect.left || rect.top != record->rect.top || rect.right != record->rect.right ||
                 rect.bottom != record->rect.bottom;
  place(*record, rect, changed && !(flags & SWP_NOREDRAW));
  bool topLevel = !(record->style & WS_CHILD);
  // Activation comes last, after the size and move handlers have run, and only for a visible
  // top-level window.
  if (findWindow(window) && topLevel && !(flags & SWP_NOACTIVATE) && (record->style & WS_VISIBLE)) activate(window);
  return TRUE;
}
