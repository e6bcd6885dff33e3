/*
 * Registers small window procedures under the standard control class names, so that a dialog
 * template naming STATIC, BUTTON or EDIT gets them. They answer what a dialog manager asks of a
 * control and pass other messages to commonProc, which keeps the font and ends in DefWindowProcW.
 * registerStandInControls() has to run before a dialog with such controls is created.
 */
#include "stand_in_controls.h"

#include "platform/dialogs/api.h"
#include "platform/keyboard/virtual_keys.h"
#include "platform/window/api.h"

namespace {

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }

// Every stand-in keeps the font it is given.
LRESULT commonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The font handle takes up the window's user data, so that slot is not free for a test's own
  // use.
  if (message == WM_SETFONT) SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
  if (message == WM_GETFONT) return GetWindowLongPtrW(window, GWLP_USERDATA);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_STATIC;
  return commonProc(window, message, wParam, lParam);
}

void click(HWND button) {
  SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), 0),
               reinterpret_cast<LPARAM>(button));
}

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Read from the current style at each query, so a changed default button shows in the next
      // answer.
      return DLGC_BUTTON | ((styleOf(window) & STAND_IN_DEFPUSHBUTTON) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONUP: click(window); return 0;
    case WM_KEYUP:
      // The click comes on release, so a held Space that repeats its key-down still clicks once.
      if (wParam == VK_SPACE) click(window);
      return 0;
    default: return commonProc(window, message, wParam, lParam);
  }
}

// A multi-line edit takes every key but Tab and Escape, and Enter only with ES_WANTRETURN.
LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_GETDLGCODE) return commonProc(window, message, wParam, lParam);
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  DWORD style = styleOf(window);
  // lParam points to the message being asked about; null is a general query and gets the general
  // flags only. A single-line edit claims no key this way, so Enter is left for the default
  // button.
  if (!lParam || !(style & STAND_IN_MULTILINE)) return code;
  bool wanted = wParam != VK_TAB && wParam != VK_ESCAPE && (wParam != VK_RETURN || (style & STAND_IN_WANTRETURN));
  return wanted ? code | DLGC_WANTMESSAGE : code;
}

void registerClass(LPCWSTR name, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = name;
  RegisterClassW(&windowClass);
}

}  // namespace

void registerStandInControls() {
  registerClass(u"STATIC", &staticProc);
  registerClass(u"BUTTON", &buttonProc);
  registerClass(u"EDIT", &editProc);
}
