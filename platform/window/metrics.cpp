#include "platform/window/metrics.h"
#include "platform/window/window_system.h"

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return windowSystem().screenWidth.load();
    case SM_CYSCREEN: return windowSystem().screenHeight.load();
    default: return 0;
  }
}

void setScreenSize(int width, int height) {
  windowSystem().screenWidth = width;
  windowSystem().screenHeight = height;
}

namespace {

DefaultWindowArea installedArea = nullptr;

}  // namespace

void setDefaultWindowArea(DefaultWindowArea area) { installedArea = area; }

RECT defaultWindowArea() {
  if (installedArea) return installedArea();
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
