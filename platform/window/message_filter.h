#pragma once
// Which messages GetMessageW and PeekMessageW were asked for.

#include "platform/base/types.h"

struct MessageFilter {
  HWND window = nullptr;  // null: any; (HWND)-1: thread messages only
  UINT first = 0;
  UINT last = 0;

  bool matchesWindow(HWND target) const {
    if (!window) return true;
    if (window == reinterpret_cast<HWND>(-1)) return target == nullptr;
    return target == window;
  }
  bool matchesMessage(UINT message) const { return (first == 0 && last == 0) || (message >= first && message <= last); }
  bool matches(HWND target, UINT message) const { return matchesWindow(target) && matchesMessage(message); }
};
