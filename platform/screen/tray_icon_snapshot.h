#pragma once

#include "platform/base/types.h"
#include "platform/window/rect.h"

struct TrayIconSnapshot {
  UINT id = 0;
  HWND owner = nullptr;
  HICON icon = nullptr;
  RECT rect{};  // where it stands in the top bar

  friend bool operator==(const TrayIconSnapshot&, const TrayIconSnapshot&) = default;
};
