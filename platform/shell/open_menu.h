#pragma once
// One level of the open popup menu: its window, its menu and the item lit.

#include "platform/base/types.h"

struct OpenMenu {
  HWND window = nullptr;
  HMENU menu = nullptr;
  int highlighted = -1;  // item position, -1 for none
};
