#include "platform/window/window_management.h"

#include "platform/window/messages.h"

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (!IsWindow(window)) return FALSE;
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (!IsWindow(window)) return 0;
  return static_cast<int>(
      SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) {
  if (!IsWindow(window)) return 0;
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetDlgItemTextW(HWND parent, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(parent, id), text); }

UINT GetDlgItemTextW(HWND parent, int id, LPWSTR buffer, int size) {
  return static_cast<UINT>(GetWindowTextW(GetDlgItem(parent, id), buffer, size));
}
