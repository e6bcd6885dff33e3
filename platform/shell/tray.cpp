#include "platform/shell/tray.h"

#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/caption_ok.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"

#include <algorithm>
#include <optional>

namespace {

std::vector<TrayIcon>& icons() {
  static std::vector<TrayIcon> list;
  // Each call drops icons whose window is gone, so an index taken earlier may no longer fit;
  // onTrayPointer and tapTrayIcon compare theirs with the current size.
  std::erase_if(list, [](const TrayIcon& icon) { return !IsWindow(icon.window); });
  return list;
}

TrayListener& listener() {
  static TrayListener current;
  return current;
}

// The icon pressed last, so that lifting the pointer reports to the same one.
std::optional<std::size_t>& pressedIcon() {
  static std::optional<std::size_t> index;
  return index;
}

bool sizeAccepted(DWORD size) { return size == PLATFORM_NOTIFYICONDATA_SIZE || size == sizeof(NOTIFYICONDATA); }

std::vector<TrayIcon>::iterator find(std::vector<TrayIcon>& list, HWND window, UINT id) {
  return std::find_if(list.begin(), list.end(),
                      [&](const TrayIcon& icon) { return icon.window == window && icon.id == id; });
}

void update(TrayIcon& icon, const NOTIFYICONDATA& data) {
  // Flags add up: an icon added with NIF_ICON (2) and later modified with NIF_TIP (4) ends with 6.
  // Fields not named in uFlags keep their earlier values.
  icon.flags |= data.uFlags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
  if (data.uFlags & NIF_MESSAGE) icon.callbackMessage = data.uCallbackMessage;
  if (data.uFlags & NIF_ICON) icon.icon = data.hIcon;
  // The tip ends at the first zero or after 64 characters, so an array without a terminator is not
  // read past its end.
  if (data.uFlags & NIF_TIP) icon.tip.assign(data.szTip, std::find(data.szTip, data.szTip + 64, u'\0'));
}

void report(DWORD operation, const TrayIcon& icon) {
  if (!listener()) return;
  // The icon's number is looked up in the module of its own window first, then in the main
  // program's.
  HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(icon.window, GWLP_HINSTANCE));
  int resourceId = iconResourceId(icon.icon, module);
  if (!resourceId) resourceId = iconResourceId(icon.icon, GetModuleHandleW(nullptr));
  listener()(TrayChange{operation, icon.id, icon.window, resourceId});
}

void notify(std::size_t index, LPARAM event) {
  const TrayIcon& icon = icons()[index];
  if (icon.flags & NIF_MESSAGE) PostMessageW(icon.window, icon.callbackMessage, icon.id, event);
}

}  // namespace

BOOL Shell_NotifyIcon(DWORD message, NOTIFYICONDATA* data) {
  if (!data || !sizeAccepted(data->cbSize)) return FALSE;
  startShell();
  std::vector<TrayIcon>& list = icons();
  auto found = find(list, data->hWnd, data->uID);
  switch (message) {
    case NIM_ADD: {
      if (found != list.end() || !IsWindow(data->hWnd)) return FALSE;
      TrayIcon& icon = list.emplace_back();
      icon.window = data->hWnd;
      icon.id = data->uID;
      update(icon, *data);
      report(NIM_ADD, icon);
      break;
    }
    case NIM_MODIFY:
      if (found == list.end()) return FALSE;
      update(*found, *data);
      report(NIM_MODIFY, *found);
      break;
    case NIM_DELETE: {
      if (found == list.end()) return FALSE;
      // Copied before the erase, which invalidates found, because the listener is still to be told
      // the icon's fields.
      TrayIcon removed = *found;
      list.erase(found);
      // Erasing moves later icons down one place, so a remembered index could now mean a different
      // icon.
      pressedIcon().reset();
      report(NIM_DELETE, removed);
      break;
    }
    default: return FALSE;
  }
  InvalidateRect(topBarWindow(), nullptr, TRUE);
  return TRUE;
}

const std::vector<TrayIcon>& trayIcons() { return icons(); }

RECT trayIconRect(std::size_t index) {
  std::optional<RECT> okButton = captionOkRect();
  LONG end = okButton ? okButton->left : GetSystemMetrics(SM_CXSCREEN);
  LONG right = end - static_cast<LONG>(icons().size() - 1 - index) * TRAY_ICON_WIDTH;
  return RECT{right - TRAY_ICON_WIDTH, 0, right, TOP_BAR_HEIGHT};
}

BOOL tapTrayIcon(std::size_t index) {
  if (index >= icons().size()) return FALSE;
  notify(index, WM_LBUTTONDOWN);
  notify(index, WM_LBUTTONUP);
  return TRUE;
}

void setTrayListener(TrayListener newListener) { listener() = std::move(newListener); }

void onTrayPointer(POINT screenPoint, bool down) {
  std::optional<std::size_t> hit;
  for (std::size_t index = 0; index < icons().size(); ++index)
    if (rectContains(trayIconRect(index), screenPoint)) hit = index;
  if (down) {
    pressedIcon() = hit;
    if (hit) notify(*hit, WM_LBUTTONDOWN);
  } else {
    // The release goes to the icon that was pressed, wherever the pointer is lifted; a press that
    // hit no icon posts nothing.
    if (pressedIcon() && *pressedIcon() < icons().size()) notify(*pressedIcon(), WM_LBUTTONUP);
    pressedIcon().reset();
  }
}

void clearTray() {
  icons().clear();
  pressedIcon().reset();
}
