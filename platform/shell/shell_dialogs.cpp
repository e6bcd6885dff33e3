/*
 * Ties program windows and dialogs to the shell: they are fitted to the work area, and their menu
 * bars follow their activation. The calls that take a record check it and the window before they
 * change anything. SHInitDialog also enrols the dialog for refitting at later rotations, while
 * SHHandleWMSettingChange only corrects a window that does not match.
 */
#include "platform/shell/shell_dialogs.h"

#include "platform/shell/menu_bar.h"
#include "platform/shell/shell_windows.h"
#include "platform/shell/work_area.h"
#include "platform/window/api.h"

namespace {

bool sizeAccepted(const SHACTIVATEINFO* info) {
  return info && (info->cbSize == PLATFORM_SHACTIVATEINFO_SIZE || info->cbSize == sizeof(SHACTIVATEINFO));
}

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  startShell();
  if ((info->dwMask & SHIDIM_FLAGS) && (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN))) {
    fitToWorkArea(info->hDlg);
    keepFullScreen(info->hDlg);
  }
  return TRUE;
}

BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM, SHACTIVATEINFO* info, DWORD) {
  if (!sizeAccepted(info) || !IsWindow(window)) return FALSE;
  // The high word of wParam tells whether the window is minimized, so only the low word is
  // compared.
  bool active = LOWORD(wParam) != WA_INACTIVE;
  info->fActive = active ? 1 : 0;
  // A window may own several bars, and all of them follow it. SW_SHOWNA shows a bar without
  // activating it, so activation stays with the owner.
  for (const MenuBar& bar : menuBars())
    if (bar.owner == window) ShowWindow(bar.window, active ? SW_SHOWNA : SW_HIDE);
  return TRUE;
}

BOOL SHHandleWMSettingChange(HWND window, WPARAM, LPARAM, SHACTIVATEINFO* info) {
  if (!sizeAccepted(info) || !IsWindow(window)) return FALSE;
  RECT rect{};
  GetWindowRect(window, &rect);
  bool topLevel = !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
  bool spansScreen = rect.left == 0 && rect.right == GetSystemMetrics(SM_CXSCREEN);
  // A window that already matches is left alone, so one fitted during the rotation is not moved a
  // second time.
  if (topLevel && spansScreen && !sameRect(rect, workArea())) fitToWorkArea(window);
  return TRUE;
}

BOOL SHInitExtraControls() { return startShell() ? TRUE : FALSE; }
