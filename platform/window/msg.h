#pragma once
// One queued message as GetMessageW and PeekMessageW hand it out.

#include "platform/base/types.h"
#include "platform/window/point.h"

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
