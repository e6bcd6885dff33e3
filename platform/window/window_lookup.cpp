#include "platform/window/class_registry.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

BOOL IsWindow(HWND window) {
  WindowSystem& system = windowSystem();
  if (!window) return FALSE;
  bool live = system.isLive(window) || (RemoteWindows::isProxyHandle(window) && system.remote.isLive(window));
  return live ? TRUE : FALSE;
}

// Our own windows first; a window of another process only by class name and title both.
HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  WindowSystem& system = windowSystem();
  WindowDirectory::Query query;
  if (className && IS_INTRESOURCE(className))
    query.classAtom = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(className));
  else if (className)
    query.classKey = foldCase(className);
  if (title) query.title = title;
  if (HWND local = system.directory.find(query)) return local;
  // A class given as an atom sets no classKey, so such a search ends with our own windows.
  if (!query.classKey || !query.title) return nullptr;
  return system.remote.find(*query.classKey, *query.title);
}

HWND GetParent(HWND window) {
  Window* record = findWindow(window);
  if (!record) return nullptr;
  // Goes by the current style bits: an owned window without WS_POPUP reports no parent although
  // its owner is set.
  if (record->style & WS_CHILD) return record->parent;
  return (record->style & WS_POPUP) ? record->owner : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
  Window* record = findWindow(parent);
  if (!record) return nullptr;
  // Searches direct children only, topmost first, so of two with the same id the upper one is
  // returned.
  for (HWND child : record->children)
    if (Window* item = findWindow(child); item && static_cast<int>(item->id) == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  Window* record = findWindow(window);
  return record ? static_cast<int>(record->id) : 0;
}
