#include "platform/shell/top_bar.h"

#include "platform/base/virtual_keys.h"
#include "platform/shell/caption_ok.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/popup_menus.h"
#include "platform/shell/rotation.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "platform/window/hot_keys.h"

namespace {

// The phone's soft keys send the codes of F1 and F2.
constexpr UINT kLeftSoftKey = VK_F1;
constexpr UINT kRightSoftKey = VK_F2;

void onSoftKey(std::size_t button) {
  if (!openPopupMenus().empty()) return closePopupMenus();
  if (HWND bar = visibleMenuBar()) pressMenuBarButton(bar, button);
}

// The caption's OK button and the tray icons never overlap: each takes its own taps.
void onPointer(HWND window, POINT screenPoint, bool down) {
  onCaptionOkPointer(window, screenPoint, down);
  onTrayPointer(screenPoint, down);
}

}  // namespace

void takeSoftKeys(HWND topBar) {
  RegisterHotKey(topBar, 0, 0, kLeftSoftKey);
  RegisterHotKey(topBar, 1, 0, kRightSoftKey);
}

LRESULT topBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: onPointer(window, screenPointOf(window, lParam), message == WM_LBUTTONDOWN); return 0;
    case WM_HOTKEY: onSoftKey(static_cast<std::size_t>(wParam)); return 0;
    case WM_SHELL_ROTATE: rotateScreen(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
