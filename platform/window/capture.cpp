/*
 * Finds the window a screen point belongs to and keeps the capture, a single handle in the program
 * state. WindowFromPoint settles on the first suitable top-level window holding the point, then
 * deepestAt descends through its children. GetCapture checks the handle at each read, so a
 * capturing window that is gone counts as none.
 */
#include "platform/window/capture.h"

#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

namespace {

bool contains(const Window& window, POINT point) {
  POINT origin = screenOrigin(window);
  // The far edges are outside: with origin 10 and width 20, x from 10 to 29 is inside.
  return point.x >= origin.x && point.y >= origin.y && point.x < origin.x + (window.rect.right - window.rect.left) &&
         point.y < origin.y + (window.rect.bottom - window.rect.top);
}

HWND deepestAt(const Window& window, POINT point) {
  // A hidden or disabled child is passed over, so the point falls to a later sibling or to the
  // parent.
  for (HWND handle : window.children) {
    Window* child = findWindow(handle);
    if (child && (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED) && contains(*child, point))
      return deepestAt(*child, point);
  }
  return window.handle;
}

}  // namespace

HWND SetCapture(HWND window) {
  HWND previous = windowSystem().program().capture;
  windowSystem().program().capture = findWindow(window) ? window : nullptr;
  return previous;
}

BOOL ReleaseCapture() {
  windowSystem().program().capture = nullptr;
  return TRUE;
}

HWND GetCapture() { return findWindow(windowSystem().program().capture) ? windowSystem().program().capture : nullptr; }

HWND WindowFromPoint(POINT point) {
  for (HWND handle : windowSystem().program().windows.topLevel()) {
    Window* window = findWindow(handle);
    if (window && IsWindowVisible(handle) && !window->minimized && contains(*window, point))
      return (window->style & WS_DISABLED) ? handle : deepestAt(*window, point);
  }
  return nullptr;
}
