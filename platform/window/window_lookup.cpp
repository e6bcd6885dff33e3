#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

#include <string_view>

BOOL IsWindow(HWND window) { return window && windowSystem().windows.isLive(window) ? TRUE : FALSE; }

HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  WindowSystem& system = windowSystem();
  WindowClass* wanted = nullptr;
  if (className && !(wanted = system.classes.find(className))) return nullptr;
  for (HWND handle : system.windows.topLevel()) {
    Window* window = findWindow(handle);
    if (!window || window->destroying) continue;
    if (wanted && window->classAtom != wanted->atom) continue;
    if (title && window->text != std::u16string_view(title)) continue;
    return handle;
  }
  return nullptr;
}

HWND GetParent(HWND window) {
  Window* record = findWindow(window);
  if (!record) return nullptr;
  if (record->style & WS_CHILD) return record->parent;
  return (record->style & WS_POPUP) ? record->owner : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
  Window* record = findWindow(parent);
  if (!record) return nullptr;
  for (HWND child : record->children)
    if (Window* item = findWindow(child); item && item->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  Window* record = findWindow(window);
  return record ? static_cast<int>(record->id) : 0;
}
