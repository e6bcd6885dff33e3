#pragma once
// The description of a window class handed to RegisterClassW.

#include "platform/base/types.h"
#include "platform/window/messages.h"

using HCURSOR = HICON;

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
