#include "app/main_window.h"

#include "app/app_state.h"
#include "app/status_panel.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"

namespace {

// The status panel is refreshed with the 16th message and then every 15th.
void countMessage() {
  if (app->messageCounter == 15) {
    refreshStatusPanel();
    app->messageCounter = 0;
  }
  ++app->messageCounter;
}

void showMainWindow() {
  ShowWindow(app->mainWindow, SW_SHOW);
  SetForegroundWindow(app->mainWindow);
}

void closeApplication() {
  unregisterPhoneNotifications();
  SendMessageW(app->mainWindow, WM_CLOSE, 0, 0);
}

void onCommand(HWND window, WORD command) {
  switch (command) {
    case IDM_EXIT: closeApplication(); break;
    case IDM_MODE_AUTO: app->responseMode = ResponseMode::AutoResponse; break;
    case IDM_MODE_SILENT: app->responseMode = ResponseMode::Silent; break;
    case IDM_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    default: break;
  }
}

}  // namespace

LRESULT mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  countMessage();
  switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_COMMAND: onCommand(window, LOWORD(wParam)); return 0;
    case WM_SHOWWINDOW: showMainWindow(); return 0;
    case WM_INCOMING_CALL_CHANGED: onIncomingCallChanged(); runPendingCall(); return 0;
    case WM_TALKING_CHANGED: refreshTalkingFlag(); runPendingCall(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
