/*
 * Converts a template's placement from dialog units to a pixel rectangle. The size is worked out
 * first because centring depends on it.
 */
#include "platform/dialogs/dialog_placement.h"

#include "platform/dialogs/dialog_styles.h"
#include "platform/dialogs/dialog_work_area.h"
#include "platform/window/api.h"

namespace {

POINT originFor(DWORD style, HWND parent, LONG width, LONG height) {
  if (style & WS_CHILD) return POINT{0, 0};
  if (style & DS_CENTER) {
    RECT area = dialogWorkArea();
    // A dialog 300 wide in an area from 0 to 800 starts at 250.
    return POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
  }
  RECT owner{};
  // GetWindowRect fails without a parent, which leaves the screen's origin.
  if ((style & DS_ABSALIGN) || !GetWindowRect(parent, &owner)) return POINT{0, 0};
  return POINT{owner.left, owner.top};
}

}  // namespace

RECT dialogRect(const DialogPlacement& placement, DWORD style, const DialogBaseUnits& units, HWND parent) {
  LONG width = units.horizontal(placement.cx);
  LONG height = units.vertical(placement.cy);
  POINT origin = originFor(style, parent, width, height);
  // Centring replaces the template's x and y. A child keeps them even with DS_CENTER, since
  // originFor tests WS_CHILD first.
  if (!(style & DS_CENTER) || (style & WS_CHILD)) {
    origin.x += units.horizontal(placement.x);
    origin.y += units.vertical(placement.y);
  }
  return RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}
