/*
 * Opens the dialog at full-screen size and ends it with IDOK on that command alone; other commands
 * and messages are returned as not handled.
 */
#include "app/info_dialogs.h"

#include "platform/dialogs/api.h"
#include "platform/shell/api.h"
#include "platform/window/api.h"

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SHINITDLGINFO shell{};
      shell.dwMask = SHIDIM_FLAGS;
      shell.hDlg = dialog;
      shell.dwFlags = SHIDIF_SIZEDLGFULLSCREEN;
      SHInitDialog(&shell);
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) != IDOK) return FALSE;
      EndDialog(dialog, IDOK);
      return TRUE;
    default: return FALSE;
  }
}
