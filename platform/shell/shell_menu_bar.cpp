#include "platform/shell/shell_menu_bar.h"

#include "platform/resources/resource_module.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/menu_bar_template.h"
#include "platform/shell/menus.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"

#include <algorithm>

namespace {

bool sizeAccepted(DWORD size) { return size == PLATFORM_SHMENUBARINFO_SIZE || size == sizeof(SHMENUBARINFO); }

std::optional<MenuBarTemplate> readTemplate(const SHMENUBARINFO& info) {
  if (info.dwFlags & SHCMBF_EMPTYBAR) return MenuBarTemplate{};
  return parseMenuBarTemplate(
      findResourceBytes(info.hInstRes, MAKEINTRESOURCEW(static_cast<WORD>(info.nToolBarId)), RT_RCDATA));
}

std::u16string label(HINSTANCE module, WORD id) {
  LPCWSTR text = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the resource's own text in `text` and
  // returns its length. That text need not end in a null, so the length bounds the copy.
  int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::u16string(text, static_cast<std::size_t>(length)) : std::u16string();
}

}  // namespace

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (!info || !sizeAccepted(info->cbSize)) return FALSE;
  info->hwndMB = nullptr;
  if (!IsWindow(info->hwndParent)) return FALSE;
  std::optional<MenuBarTemplate> parsed = readTemplate(*info);
  if (!parsed) return FALSE;
  MenuBar bar;
  bar.owner = info->hwndParent;
  bar.buttons = parsed->buttons;
  if (std::any_of(bar.buttons.begin(), bar.buttons.end(), [](const MenuBarButton& b) { return b.opensMenu(); })) {
    bar.menu = LoadMenuW(info->hInstRes, MAKEINTRESOURCEW(parsed->menuId));
    if (!bar.menu) return FALSE;
  }
  for (const MenuBarButton& button : bar.buttons) bar.labels.push_back(label(info->hInstRes, button.labelId));

  startShell();
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  bar.window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, MENU_BAR_CLASS, u"", WS_POPUP, 0, height - MENU_BAR_HEIGHT,
                      width, MENU_BAR_HEIGHT, info->hwndParent, nullptr, info->hInstRes, nullptr);
  if (!bar.window) {
    DestroyMenu(bar.menu);
    return FALSE;
  }
  HWND window = bar.window;
  menuBars().push_back(std::move(bar));
  ShowWindow(window, SW_SHOWNA);
  info->hwndMB = window;
  return TRUE;
}
