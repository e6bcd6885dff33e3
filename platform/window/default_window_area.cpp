/*
 * Holds one replaceable function that supplies the default window area; it is asked afresh on each
 * call, so its answer may change.
 */
#include "platform/window/default_window_area.h"

#include "platform/window/metrics.h"

namespace {

DefaultWindowArea installedArea = nullptr;

}  // namespace

void setDefaultWindowArea(DefaultWindowArea area) { installedArea = area; }

RECT defaultWindowArea() {
  if (installedArea) return installedArea();
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
