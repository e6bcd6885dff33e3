#pragma once
// The screen's size. It is a property of the device, so the simulated phone
// can turn it; safe from any thread.

#include "platform/window/geometry.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

inline constexpr int DEFAULT_SCREEN_WIDTH = 480;
inline constexpr int DEFAULT_SCREEN_HEIGHT = 640;

int GetSystemMetrics(int index);
void setScreenSize(int width, int height);

// A part of the screen that a layer above the window system (the shell) may
// narrow with a function saying where it lies; the whole screen without one.
// For the user-interface thread only.
class ScreenArea {
public:
  using Source = RECT (*)();
  // Null goes back to the whole screen.
  void setSource(Source source) { source_ = source; }
  RECT rect() const;

private:
  Source source_ = nullptr;
};

// Where a top-level window asking for CW_USEDEFAULT goes: the whole screen,
// unless the shell keeps part of it for itself (its top bar).
void setDefaultWindowArea(ScreenArea::Source area);
RECT defaultWindowArea();
