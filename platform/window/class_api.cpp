/*
 * Checks a class description before it goes to the registry in windowSystem(); registering returns
 * the new atom, or 0 when the check fails or the name is taken.
 */
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || IS_INTRESOURCE(windowClass->lpszClassName) ||
      !windowClass->lpfnWndProc || windowClass->cbWndExtra < 0)
    return 0;
  WindowClass* added = windowSystem().classes.add(*windowClass);
  return added ? added->atom : 0;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) { return windowSystem().classes.remove(className) ? TRUE : FALSE; }
