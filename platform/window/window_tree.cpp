#include "platform/window/window_tree.h"

#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

#include <algorithm>

Window* topLevelOf(Window& window) {
  Window* current = &window;
  while (Window* parent = findWindow(current->parent)) current = parent;
  return current;
}

HWND topLevelOf(HWND window) {
  Window* found = findWindow(window);
  return found ? topLevelOf(*found)->handle : window;
}

bool isWithin(HWND root, HWND candidate) {
  // Starts at the candidate itself, so a live window is within itself.
  for (Window* current = findWindow(candidate); current; current = findWindow(current->parent))
    if (current->handle == root) return true;
  return false;
}

POINT screenOrigin(const Window& window) {
  // Each rect is relative to its parent: a child at (10, 20) in a top-level window at (100, 50)
  // starts at (110, 70).
  POINT origin{window.rect.left, window.rect.top};
  for (Window* parent = findWindow(window.parent); parent; parent = findWindow(parent->parent)) {
    origin.x += parent->rect.left;
    origin.y += parent->rect.top;
  }
  return origin;
}

std::vector<HWND>& siblingsOf(const Window& window) {
  Window* parent = findWindow(window.parent);
  return parent ? parent->children : windowSystem().program().windows.topLevel();
}

// A top-level window that is not WS_EX_TOPMOST stays below those that are.
void bringToTop(const Window& window) {
  std::vector<HWND>& siblings = siblingsOf(window);
  std::erase(siblings, window.handle);
  // Siblings A and B topmost, then C and D: bringing D up gives A, B, D, C.
  auto place = siblings.begin();
  if (!window.parent && !(window.exStyle & WS_EX_TOPMOST))
    place = std::find_if(siblings.begin(), siblings.end(), [](HWND sibling) {
      Window* other = findWindow(sibling);
      return !other || !(other->exStyle & WS_EX_TOPMOST);
    });
  siblings.insert(place, window.handle);
  if (!window.parent) windowSystem().directory.arrange(siblings);
}

void sendToBottom(const Window& window) {
  std::vector<HWND>& siblings = siblingsOf(window);
  std::erase(siblings, window.handle);
  siblings.push_back(window.handle);
  if (!window.parent) windowSystem().directory.arrange(siblings);
}
