#pragma once
// Everything the window system keeps about one window. Owned by WindowTable;
// touched only on the user-interface thread.

#include "platform/base/types.h"
#include "platform/window/geometry.h"
#include "platform/window/messages.h"

#include <cstddef>
#include <string>
#include <vector>

struct Window {
  HWND handle = nullptr;
  WORD classAtom = 0;
  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;  // set for WS_CHILD windows only
  HWND owner = nullptr;   // the parent given to a window that is not WS_CHILD
  // Of this window and those it owns (through others too), the one active last.
  HWND lastActivePopup = nullptr;
  std::vector<HWND> children;  // in z-order, topmost first
  INT_PTR id = 0;
  // Relative to the parent's client area, or to the screen for a top-level window.
  RECT rect{};
  std::u16string text;
  INT_PTR userData = 0;
  std::vector<std::byte> extra;
  bool minimized = false;
  bool destroying = false;
  bool needsPaint = false;
  bool needsErase = false;
  RECT updateRect{};  // client coordinates; meaningful while needsPaint
};
