#pragma once
// A registered window class.

#include "platform/base/types.h"
#include "platform/window/wndclass.h"

#include <string>

struct WindowClass {
  WORD atom = 0;
  std::u16string name;
  WNDCLASSW description{};  // lpszClassName and lpszMenuName are not kept
  int windowCount = 0;
};
