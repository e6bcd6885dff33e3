/*
 * Reads and writes a window's values by index. Negative indexes name fields of the record, and the
 * rest are byte offsets into its extra storage. Fields that need a conversion are handled in the
 * switches; user data, id and extra bytes share slotOf, so getter and setter apply the same
 * bounds.
 */
#include "platform/window/window_long.h"

#include "platform/window/window_system.h"

#include <cstring>

namespace {

// The slot an index names, or nullptr.
void* slotOf(Window& window, int index) {
  switch (index) {
    case GWLP_USERDATA: return &window.userData;
    case GWLP_ID: return &window.id;
    default: break;
  }
  // The whole value must fit: with 8 extra bytes and an 8-byte LONG_PTR, index 0 works and index 1
  // fails. Negative indexes are rejected first, as the cast would turn them into huge offsets.
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG_PTR) > window.extra.size()) return nullptr;
  return window.extra.data() + index;
}

}  // namespace

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  Window* record = findWindow(window);
  if (!record) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(record->procedure);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(record->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(record->parent ? record->parent : record->owner);
    // Goes through signed LONG, so with a 64-bit LONG_PTR a style with WS_POPUP comes back
    // negative; cast to DWORD before comparing.
    case GWL_STYLE: return static_cast<LONG>(record->style);
    case GWL_EXSTYLE: return static_cast<LONG>(record->exStyle);
    default: break;
  }
  void* slot = slotOf(*record, index);
  LONG_PTR value = 0;
  // memcpy because an offset into the extra bytes need not be aligned for a LONG_PTR.
  if (slot) std::memcpy(&value, slot, sizeof value);
  return value;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  Window* record = findWindow(window);
  if (!record) return 0;
  // Read before the switch overwrites the value. A 0 result can mean a previous 0 as well as a
  // failure.
  LONG_PTR previous = GetWindowLongPtrW(window, index);
  switch (index) {
    case GWLP_WNDPROC: record->procedure = reinterpret_cast<WNDPROC>(value); return previous;
    case GWLP_HINSTANCE: record->instance = reinterpret_cast<HINSTANCE>(value); return previous;
    case GWLP_HWNDPARENT:
      // Sets the owner of a top-level window; a child keeps its parent.
      if (!record->parent) record->owner = reinterpret_cast<HWND>(value);
      return previous;
    // Replaces the bits and nothing more: no message is sent and nothing is repainted, even if
    // WS_VISIBLE changes.
    case GWL_STYLE: record->style = static_cast<DWORD>(value); return previous;
    case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); return previous;
    default: break;
  }
  if (void* slot = slotOf(*record, index)) std::memcpy(slot, &value, sizeof value);
  return previous;
}
