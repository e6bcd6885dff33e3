/*
 * Keeps the list of menu bars, lays out their buttons and turns taps into commands or popups.
 * Pointer down stores the button's index in the bar, and pointer up clears it and acts if it is
 * still over the same button. Every lookup goes through menuBars, which first drops bars whose
 * window is gone. That can move the remaining entries, so a MenuBar pointer is good only until a
 * window may have been destroyed.
 */
#include "platform/shell/menu_bar_window.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/menus.h"
#include "platform/shell/popup_menus.h"
#include "platform/window/api.h"

namespace {

int buttonAt(HWND window, POINT point) {
  MenuBar* bar = findMenuBar(window);
  if (!bar) return -1;
  for (std::size_t index = 0; index < bar->buttons.size(); ++index)
    if (rectContains(menuBarButtonRect(window, index), point)) return static_cast<int>(index);
  return -1;
}

void setPressed(MenuBar& bar, int index) {
  bar.pressed = index;
  InvalidateRect(bar.window, nullptr, TRUE);
}

}  // namespace

RECT menuBarButtonRect(HWND window, std::size_t index) {
  MenuBar* bar = findMenuBar(window);
  RECT rect{};
  if (!bar || index >= bar->buttons.size()) return rect;
  GetWindowRect(window, &rect);
  // Division drops the remainder and the last button takes it: 480 pixels over 7 buttons gives 68
  // each, and the last runs from 408 to 480, 72 wide. An empty bar has returned above, so the
  // divisor is not zero.
  LONG width = (rect.right - rect.left) / static_cast<LONG>(bar->buttons.size());
  LONG left = rect.left + width * static_cast<LONG>(index);
  bool last = index + 1 == bar->buttons.size();
  return RECT{left, rect.top, last ? rect.right : left + width, rect.bottom};
}

BOOL pressMenuBarButton(HWND window, std::size_t index) {
  MenuBar* bar = findMenuBar(window);
  // A window a modal dialog disables takes no commands from its bar either.
  if (!bar || index >= bar->buttons.size() || !bar->buttons[index].enabled() || !IsWindowEnabled(bar->owner))
    return FALSE;
  MenuBarButton button = bar->buttons[index];
  HWND owner = bar->owner;
  if (button.opensMenu()) {
    RECT rect = menuBarButtonRect(window, index);
    // The button's top edge becomes the popup's bottom; the submenu index is passed on for
    // WM_INITMENUPOPUP.
    return openPopupMenu(GetSubMenu(bar->menu, button.submenu), owner, rect.left, rect.top, button.submenu);
  }
  SendMessageW(owner, WM_COMMAND, MAKEWPARAM(button.command, 0), 0);
  return TRUE;
}

HWND visibleMenuBar() {
  for (const MenuBar& bar : menuBars())
    if (IsWindowVisible(bar.window)) return bar.window;
  return nullptr;
}

LRESULT menuBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (MenuBar* bar = findMenuBar(window)) setPressed(*bar, buttonAt(window, screenPointOf(window, lParam)));
      return 0;
    case WM_LBUTTONUP:
      if (MenuBar* bar = findMenuBar(window)) {
        int pressed = bar->pressed;
        // Cleared before the command goes out, since its handler may destroy the bar; the bar is
        // not touched after that.
        setPressed(*bar, -1);
        // A miss is -1, so without the first test a press and release both off the buttons would
        // match.
        if (pressed >= 0 && pressed == buttonAt(window, screenPointOf(window, lParam)))
          pressMenuBarButton(window, static_cast<std::size_t>(pressed));
      }
      return 0;
    case WM_DESTROY:
      if (MenuBar* bar = findMenuBar(window)) {
        // An open popup may show a submenu of this bar, which DestroyMenu frees with it.
        closePopupMenus();
        DestroyMenu(bar->menu);
        bar->menu = nullptr;
      }
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

std::vector<MenuBar>& menuBars() {
  static std::vector<MenuBar> bars;
  std::erase_if(bars, [](const MenuBar& bar) {
    if (IsWindow(bar.window)) return false;
    // Frees the menu of a bar that never got WM_DESTROY; after that message the handle is already
    // null.
    DestroyMenu(bar.menu);
    return true;
  });
  return bars;
}

MenuBar* findMenuBar(HWND window) {
  for (MenuBar& bar : menuBars())
    if (bar.window == window) return &bar;
  return nullptr;
}
