/*
 * Tracks which windows need painting and hands that state to whoever paints. Each window record
 * collects its invalid area in one rectangle with a paint and an erase mark; windowToPaint
 * searches the window tree for a marked window, and UpdateWindow sends WM_PAINT without the queue.
 * BeginPaint reports the collected state and clears it.
 */
#include "platform/window/painting.h"

#include "platform/window/messages.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

#include <algorithm>

namespace {

RECT clientArea(const Window& window) {
  return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

RECT unite(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Depth first, so a parent comes before its children. An invisible window hides its whole subtree
// from the search, while a visible one that the filter rejects still has its children searched.
Window* firstToPaint(const std::vector<HWND>& handles, const MessageFilter& filter) {
  for (HWND handle : handles) {
    Window* window = findWindow(handle);
    if (!window || !IsWindowVisible(handle)) continue;
    if (window->needsPaint && filter.matchesWindow(handle)) return window;
    if (Window* child = firstToPaint(window->children, filter)) return child;
  }
  return nullptr;
}

}  // namespace

void invalidate(Window& window, const RECT* area, bool erase) {
  RECT added = area ? *area : clientArea(window);
  // One bounding rectangle is kept: {0,0,10,10} joined with {50,50,60,60} gives {0,0,60,60}. An
  // old updateRect is ignored once needsPaint is false.
  window.updateRect = window.needsPaint ? unite(window.updateRect, added) : added;
  window.needsPaint = true;
  // A pending erase request survives later calls that do not ask for one.
  window.needsErase = window.needsErase || erase;
}

Window* windowToPaint(const MessageFilter& filter) {
  if (!filter.matchesMessage(WM_PAINT)) return nullptr;
  return firstToPaint(windowSystem().program().windows.topLevel(), filter);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* record = findWindow(window);
  if (!record || !paint) return nullptr;
  *paint = PAINTSTRUCT{};
  paint->hdc = reinterpret_cast<HDC>(window);
  paint->fErase = record->needsErase ? TRUE : FALSE;
  // Copied out before the marks are cleared below; a window that is not invalid gets an empty
  // rectangle.
  paint->rcPaint = record->needsPaint ? record->updateRect : RECT{};
  record->needsPaint = false;
  record->needsErase = false;
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT*) { return findWindow(window) ? TRUE : FALSE; }

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!window) {
    for (HWND handle : windowSystem().program().windows.all())
      if (Window* record = findWindow(handle)) invalidate(*record, nullptr, erase);
    return TRUE;
  }
  Window* record = findWindow(window);
  if (!record) return FALSE;
  invalidate(*record, rect, erase);
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  Window* record = findWindow(window);
  if (!record) return FALSE;
  if (record->needsPaint && IsWindowVisible(window)) SendMessageW(window, WM_PAINT, 0, 0);
  return TRUE;
}
