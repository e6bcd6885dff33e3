#pragma once
// The screen's size. It is a property of the device, so the simulated phone
// can turn it; safe from any thread.

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

inline constexpr int DEFAULT_SCREEN_WIDTH = 480;
inline constexpr int DEFAULT_SCREEN_HEIGHT = 640;

int GetSystemMetrics(int index);
void setScreenSize(int width, int height);
