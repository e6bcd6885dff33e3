#include "platform/screen/snapshot_contributors.h"

#include "platform/screen/describing_classes.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

namespace {

std::u16string classNameOf(const Window& window) {
  const WindowClass* windowClass = windowSystem().program().classes.findAtom(window.classAtom);
  return windowClass ? windowClass->name : std::u16string{};
}

RECT screenRect(const Window& window) {
  POINT origin = screenOrigin(window);
  return RECT{origin.x, origin.y, origin.x + (window.rect.right - window.rect.left),
              origin.y + (window.rect.bottom - window.rect.top)};
}

// The window's own text is read directly rather than by WM_GETTEXT, so the
// program's procedures are not called; a control keeping its text elsewhere
// fills it in when described.
WindowSnapshot describe(const Window& window) {
  WindowSnapshot snapshot;
  snapshot.handle = window.handle;
  snapshot.id = static_cast<int>(window.id);
  snapshot.className = classNameOf(window);
  snapshot.text = window.text;
  snapshot.rect = screenRect(window);
  snapshot.style = window.style;
  snapshot.exStyle = window.exStyle;
  snapshot.visible = window.style & WS_VISIBLE;
  snapshot.enabled = !(window.style & WS_DISABLED);
  snapshot.focused = window.handle == windowSystem().program().focus;
  snapshot.minimized = window.minimized;
  if (describesItself(snapshot.className))
    SendMessageW(window.handle, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot));
  // Children are looked up afresh: a describing control must not have changed
  // the tree, but a stale handle is skipped rather than followed.
  for (HWND child : std::vector<HWND>(window.children))
    if (const Window* record = findWindow(child)) snapshot.children.push_back(describe(*record));
  return snapshot;
}

}  // namespace

ScreenSnapshot buildSnapshot() {
  WindowSystem& system = windowSystem();
  ProgramThreadState& program = system.program();
  ScreenSnapshot snapshot;
  snapshot.width = system.screenWidth;
  snapshot.height = system.screenHeight;
  if (const Window* foreground = findWindow(program.foreground)) snapshot.title = foreground->text;
  for (HWND handle : std::vector<HWND>(program.windows.topLevel()))
    if (const Window* window = findWindow(handle)) snapshot.windows.push_back(describe(*window));
  runSnapshotContributors(snapshot);
  return snapshot;
}
