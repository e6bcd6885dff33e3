/*
 * Answers screen size queries and works out the default window area from them or from an installed
 * source function.
 */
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

RECT ScreenArea::rect() const {
  // Computed on each call, so a new screen size shows without setting the source again.
  return source_ ? source_() : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

namespace {

ScreenArea defaultArea;

}  // namespace

void setDefaultWindowArea(ScreenArea::Source area) { defaultArea.setSource(area); }
RECT defaultWindowArea() { return defaultArea.rect(); }
