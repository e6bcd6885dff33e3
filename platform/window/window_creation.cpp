/*
 * Creates a window in stages: the class and parent are checked, the rectangle is resolved, the
 * record is added and linked, and then the window's procedure hears of it through WM_CREATE,
 * WM_SIZE and WM_MOVE. The window becomes visible only after those messages. Program code runs at
 * each message and may destroy the window, so the handle is looked up again between the stages.
 */
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/program_thread.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

namespace {

// A top-level window asking for CW_USEDEFAULT gets the default area; a child gets nothing.
RECT initialRect(bool child, int x, int y, int width, int height) {
  RECT area = child ? RECT{} : defaultWindowArea();
  // The default in x decides for both coordinates, and y is then ignored; width does the same for
  // height below.
  if (x == CW_USEDEFAULT) {
    x = area.left;
    y = area.top;
  }
  if (width == CW_USEDEFAULT) {
    width = area.right - area.left;
    height = area.bottom - area.top;
  }
  // Negative sizes become 0: x 10 with width -5 gives left 10 and right 10.
  return RECT{x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
}

Window& addWindow(WindowClass& windowClass, DWORD exStyle, LPCWSTR title, DWORD style, RECT rect, HWND parent,
                  HMENU menuOrId, HINSTANCE instance) {
  ProgramThreadState& program = windowSystem().program();
  Window& window = program.windows.add();
  bool child = style & WS_CHILD;
  window.classAtom = windowClass.atom;
  window.procedure = windowClass.description.lpfnWndProc;
  window.style = style & ~WS_VISIBLE;  // shown once WM_CREATE has succeeded
  window.exStyle = exStyle;
  window.instance = instance;
  window.parent = child ? parent : nullptr;
  window.owner = child ? nullptr : parent;
  // The same argument is a child's id or another window's menu, so only a child stores it as an
  // id.
  window.id = child ? reinterpret_cast<INT_PTR>(menuOrId) : 0;
  window.rect = rect;
  window.text = title ? title : u"";
  window.extra.resize(static_cast<std::size_t>(windowClass.description.cbWndExtra));
  invalidate(window, nullptr, true);
  if (child) {
    // The caller has already checked that the parent exists. Children are kept topmost first, so a
    // new child starts at the bottom.
    findWindow(parent)->children.push_back(window.handle);
  } else {
    noteTopLevelCreated(window, windowClass);
    bringToTop(window);
  }
  // Balanced by the decrement in forget when the window is removed.
  ++windowClass.windowCount;
  return window;
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  ASSERT_PROGRAM_THREAD("CreateWindowExW");
  WindowClass* windowClass = windowSystem().program().classes.find(className);
  bool child = style & WS_CHILD;
  // A parent is optional for a top-level window, where it becomes the owner, but required for a
  // child.
  if (!windowClass || (parent && !findWindow(parent)) || (child && !parent)) return nullptr;
  RECT rect = initialRect(child, x, y, width, height);
  HWND window = addWindow(*windowClass, exStyle, title, style, rect, parent, menuOrId, instance).handle;

  // Carries the resolved position and size, not CW_USEDEFAULT, and the style as requested,
  // including WS_VISIBLE although the record does not have it yet.
  CREATESTRUCTW create{param,
                       instance,
                       menuOrId,
                       parent,
                       static_cast<int>(rect.bottom - rect.top),
                       static_cast<int>(rect.right - rect.left),
                       static_cast<int>(rect.top),
                       static_cast<int>(rect.left),
                       static_cast<LONG>(style),
                       title,
                       className,
                       exStyle};
  // The procedure refuses creation by returning -1; the window is already linked and counted, so
  // it goes through the full DestroyWindow path.
  if (SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  Window* created = findWindow(window);
  if (!created) return nullptr;
  sendSize(window, created->rect);
  if (findWindow(window)) sendMove(window, created->rect);
  if ((style & WS_VISIBLE) && findWindow(window)) ShowWindow(window, SW_SHOW);
  return findWindow(window) ? window : nullptr;
}
