/*
 * Handles the main window's messages and passes them to the dialogs, the status panel, the tray
 * icon and the call responder. Creation builds the menu bar and the main panel; after that, menu
 * commands open dialogs or change the response mode, and phone notifications lead to the pending
 * call being run. State is kept in the shared app record, so the handlers depend on it being set
 * before the window is created.
 */
#include "app/main_window.h"

#include "app/info_dialogs.h"
#include "app/state/app_state.h"
#include "dialogs/program_dialogs.h"
#include "platform/dialogs/api.h"
#include "platform/shell/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"

namespace {

// Both lists use one template and one procedure; this parameter tells ListDialogProc which was
// asked for.
constexpr LPARAM ACCEPT_LIST_PARAMETER = 1;
constexpr LPARAM REJECT_LIST_PARAMETER = 0;

// The status panel is refreshed with the 16th message and then every 15th.
void countMessage() {
  if (app->messageCounter == 15) {
    refreshStatusPanel();
    // The increment below still runs, so the refreshing message counts as the first of the next
    // 15: 15 becomes 0, then 1.
    app->messageCounter = 0;
  }
  ++app->messageCounter;
}

// Runs inside CreateWindowExW, before startInstance stores app->mainWindow, so it has to use the
// handle passed in.
void onCreate(HWND window) {
  SHMENUBARINFO menuBar{};
  menuBar.cbSize = PLATFORM_SHMENUBARINFO_SIZE;
  menuBar.hwndParent = window;
  menuBar.nToolBarId = IDR_MENUBAR;
  menuBar.hInstRes = app->instance;
  app->menuBar = SHCreateMenuBar(&menuBar) ? menuBar.hwndMB : nullptr;

  app->activateInfo = SHACTIVATEINFO{};
  app->activateInfo.cbSize = PLATFORM_SHACTIVATEINFO_SIZE;

  if (!IsWindow(app->mainPanel)) app->mainPanel = createPanel(IDD_ABOUT, window, AboutDialogProc, 0);
}

void onDestroy(HWND window) {
  DestroyWindow(app->menuBar);
  updateTrayIcon(window, NIM_DELETE, IDI_AUTO_RESPONSE);
  // Ends the message loop in WinMain, with 0 as the exit code.
  PostQuitMessage(0);
}

void onSize(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  // Only the size is taken from the screen rectangle; the panel itself stays at the parent's
  // origin.
  MoveWindow(app->mainPanel, 0, 0, area.right - area.left, area.bottom - area.top, FALSE);
  layoutStatusPanel();
}

void showMainWindow() {
  ShowWindow(app->mainWindow, SW_SHOW);
  ShowWindow(app->mainPanel, SW_SHOW);
  SetForegroundWindow(app->mainWindow);
}

void confirmExit() {
  int answer = MessageBoxW(app->mainWindow,
                           u"If you close application it will not accept or reject numbers from your lists.\n\n"
                           u"Do you still want to close?",
                           u"Close application", MB_YESNO);
  if (answer != IDYES) return;
  // Notifications stop while the window they are meant for still exists. WM_CLOSE then reaches
  // DefWindowProcW, which destroys the window and so leads to onDestroy.
  unregisterPhoneNotifications();
  SendMessageW(app->mainWindow, WM_CLOSE, 0, 0);
}

void setMode(HWND window, ResponseMode mode, int icon) {
  // Stored first, since refreshStatusPanel reads the mode from the record.
  app->responseMode = mode;
  refreshStatusPanel();
  updateTrayIcon(window, NIM_MODIFY, icon);
}

void onCommand(HWND window, WORD command) {
  switch (command) {
    case IDM_ABOUT: runDialog(IDD_ABOUT, window, AboutDialogProc, 0); break;
    case IDM_DELAY: runDialog(IDD_DELAY, app->mainPanel, DelayDialogProc, 0); break;
    case IDM_ACCEPT_LIST: runDialog(IDD_LIST, window, ListDialogProc, ACCEPT_LIST_PARAMETER); break;
    case IDM_HELP: runDialog(IDD_HELP, window, HelpDialogProc, 0); break;
    case IDM_REJECT_LIST: runDialog(IDD_LIST, window, ListDialogProc, REJECT_LIST_PARAMETER); break;
    case IDM_EXIT: confirmExit(); break;
    case IDM_MODE_AUTO: setMode(window, ResponseMode::AutoResponse, IDI_AUTO_RESPONSE); break;
    case IDM_MODE_SILENT: setMode(window, ResponseMode::Silent, IDI_SILENT); break;
    case IDM_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    default: break;
  }
}

void checkModeItems(HMENU menu) {
  // The check marks are derived from the mode at each popup, so setMode needn't touch the menu.
  bool silent = app->responseMode == ResponseMode::Silent;
  CheckMenuItem(menu, IDM_MODE_AUTO, MF_BYCOMMAND | (silent ? MF_UNCHECKED : MF_CHECKED));
  CheckMenuItem(menu, IDM_MODE_SILENT, MF_BYCOMMAND | (silent ? MF_CHECKED : MF_UNCHECKED));
}

void onTrayNotify(WPARAM id, LPARAM event) {
  if (event == WM_LBUTTONDOWN && id == ID_TRAY_ICON) showMainWindow();
}

}  // namespace

LRESULT mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  countMessage();
  switch (message) {
    case WM_CREATE: onCreate(window); return 0;
    case WM_DESTROY: onDestroy(window); return 0;
    case WM_SIZE: onSize(window); return 0;
    case WM_ACTIVATE: SHHandleWMActivate(window, wParam, lParam, &app->activateInfo, 0); return 0;
    case WM_SETTINGCHANGE: SHHandleWMSettingChange(window, wParam, lParam, &app->activateInfo); return 0;
    case WM_COMMAND: onCommand(window, LOWORD(wParam)); return 0;
    case WM_INITMENUPOPUP: checkModeItems(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_TRAY_NOTIFY: onTrayNotify(wParam, lParam); return 0;
    // A second start of the program posts this message to bring the running window forward.
    case WM_SHOWWINDOW: showMainWindow(); return 0;
    case WM_INCOMING_CALL_CHANGED:
      // The change itself is handled before the pending call is run, here and for the talking
      // notification below.
      onIncomingCallChanged();
      runPendingCall();
      return 0;
    case WM_TALKING_CHANGED:
      refreshTalkingFlag();
      runPendingCall();
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
