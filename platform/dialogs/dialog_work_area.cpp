/*
 * Answers the rectangle to centre dialogs on, asking the set source afresh on each call.
 */
#include "platform/dialogs/dialog_work_area.h"

#include "platform/window/metrics.h"

namespace {

DialogWorkAreaSource workAreaSource = nullptr;

}  // namespace

void setDialogWorkAreaSource(DialogWorkAreaSource source) { workAreaSource = source; }

RECT dialogWorkArea() {
  if (workAreaSource) return workAreaSource();
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
