/*
 * Uses the window's handle value as its device context handle, so ReleaseDC can check the pairing
 * by comparing the two.
 */
#include "platform/gdi/window_dc.h"

#include "platform/gdi/device_contexts.h"
#include "platform/window/window_management.h"

HDC GetDC(HWND window) {
  if (!IsWindow(window)) return nullptr;
  auto dc = reinterpret_cast<HDC>(window);
  beginDeviceContext(dc);
  return dc;
}

int ReleaseDC(HWND window, HDC dc) {
  if (!dc || dc != reinterpret_cast<HDC>(window)) return 0;
  endDeviceContext(dc);
  return 1;
}
