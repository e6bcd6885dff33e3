#include "platform/shell/top_bar.h"

#include "platform/shell/pointer_position.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"

LRESULT topBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: onTrayPointer(screenPointOf(window, lParam), message == WM_LBUTTONDOWN); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
