#include "app/win_main.h"

#include "app/info_dialogs.h"
#include "app/main_window.h"
#include "app/state/app_state.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"

#include <cstdint>

namespace {

constexpr int NAME_CHARS = 100;

// The platform brings a window's owned windows forward too when the handle's lowest bit is set.
HWND withOwnedWindows(HWND window) { return reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | 1); }

// Another process's window says whether it took each request.
RunningInstance bringForward(HWND runningInstance) {
  bool shown = PostMessageW(runningInstance, WM_SHOWWINDOW, 0, 0);
  bool forward = SetForegroundWindow(withOwnedWindows(runningInstance));
  return shown && forward ? RunningInstance::broughtForward : RunningInstance::silent;
}

// The main window's title and class name, from the string table.
struct WindowNames {
  WCHAR title[NAME_CHARS] = {};
  WCHAR className[NAME_CHARS] = {};
};

WindowNames loadWindowNames(HINSTANCE instance) {
  WindowNames names;
  LoadStringW(instance, IDS_TITLE, names.title, NAME_CHARS);
  LoadStringW(instance, IDS_CLASS_NAME, names.className, NAME_CHARS);
  return names;
}

RunningInstance bringForwardIfRunning(const WindowNames& names) {
  HWND running = FindWindowW(names.className, names.title);
  return running ? bringForward(running) : RunningInstance::none;
}

// A call that already rings when the program starts raises no notification
// until its state changes; handle it like any other from the message loop.
void catchCallAlreadyRinging() {
  DWORD status = 0;
  if (readPhoneStatus(status) && (status & PHONE_STATUS_INCOMING_CALL))
    PostMessageW(app->mainWindow, WM_INCOMING_CALL_CHANGED, 0, 0);
}

// The main window's default height less the menu bar's, so the bar stays visible below it.
void fitAboveMenuBar(HWND window) {
  if (!app->menuBar) return;
  RECT area{}, bar{};
  GetWindowRect(window, &area);
  GetWindowRect(app->menuBar, &bar);
  area.bottom -= bar.bottom - bar.top;
  MoveWindow(window, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
}

}  // namespace

bool registerMainWindowClass(HINSTANCE instance, LPCWSTR className) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = mainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_AUTO_RESPONSE));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  return RegisterClassW(&windowClass) != 0;
}

RunningInstance bringRunningInstanceForward(HINSTANCE instance) {
  return bringForwardIfRunning(loadWindowNames(instance));
}

bool startInstance(HINSTANCE instance) {
  app->instance = instance;
  SHInitExtraControls();

  WindowNames names = loadWindowNames(instance);
  const WCHAR* title = names.title;
  const WCHAR* className = names.className;

  if (bringForwardIfRunning(names) != RunningInstance::none) {
    leaveListFilesAlone();
    return false;
  }
  if (!registerMainWindowClass(instance, className)) return false;

  HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window) return false;
  app->mainWindow = window;

  updateTrayIcon(window, NIM_ADD, IDI_AUTO_RESPONSE);
  fitAboveMenuBar(window);
  createStatusTexts();
  registerPhoneNotifications();
  ShowWindow(window, SW_MINIMIZE);
  refreshTalkingFlag();
  catchCallAlreadyRinging();
  buildHelpText();
  return true;
}
