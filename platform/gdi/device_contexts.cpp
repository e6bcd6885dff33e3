/*
 * Keeps drawing state in one static table keyed by handle. The setters swap a single field through
 * exchange and hand back the old value, while the getters read the same entry. The order to follow
 * is beginDeviceContext, the setters, deviceContextOf for a copy of the result, then
 * endDeviceContext.
 */
#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window_management.h"

#include <unordered_map>

namespace {

std::unordered_map<HDC, DeviceContext>& contexts() {
  static std::unordered_map<HDC, DeviceContext> table;
  return table;
}

// Indexing inserts a default entry for an unknown handle, so even a getter creates one;
// deviceContextOf looks up without inserting.
DeviceContext* contextOf(HDC dc) { return dc ? &contexts()[dc] : nullptr; }

template <typename Value>
Value exchange(HDC dc, Value DeviceContext::*field, Value value, Value invalid) {
  DeviceContext* context = contextOf(dc);
  if (!context) return invalid;
  Value previous = context->*field;
  context->*field = value;
  return previous;
}

}  // namespace

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return exchange(dc, &DeviceContext::backgroundColor, color, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) { return dc ? contextOf(dc)->backgroundColor : CLR_INVALID; }

COLORREF SetTextColor(HDC dc, COLORREF color) { return exchange(dc, &DeviceContext::textColor, color, CLR_INVALID); }

COLORREF GetTextColor(HDC dc) { return dc ? contextOf(dc)->textColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
  // Zero is neither mode, so it can report a rejected mode without being mistaken for a previous
  // one.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return exchange(dc, &DeviceContext::backgroundMode, mode, 0);
}

int GetBkMode(HDC dc) { return dc ? contextOf(dc)->backgroundMode : 0; }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc) return nullptr;
  // The kind is looked up among live objects, so a deleted font selects nothing. Null also comes
  // back from a successful first selection.
  if (isFont(object)) return exchange(dc, &DeviceContext::font, static_cast<HFONT>(object), HFONT{});
  if (isBrush(object)) return exchange(dc, &DeviceContext::brush, static_cast<HBRUSH>(object), HBRUSH{});
  return nullptr;
}

void beginDeviceContext(HDC dc) {
  if (dc) contexts()[dc] = DeviceContext{};
}

DeviceContext deviceContextOf(HDC dc) {
  auto found = contexts().find(dc);
  return found == contexts().end() ? DeviceContext{} : found->second;
}

void endDeviceContext(HDC dc) { contexts().erase(dc); }

HDC GetDC(HWND window) {
  if (!IsWindow(window)) return nullptr;
  auto dc = reinterpret_cast<HDC>(window);
  // Resets the entry, so a second GetDC for one window discards what was set through the first.
  beginDeviceContext(dc);
  return dc;
}

int ReleaseDC(HWND window, HDC dc) {
  if (!dc || dc != reinterpret_cast<HDC>(window)) return 0;
  endDeviceContext(dc);
  return 1;
}
