/*
 * Shows the help text in a modal dialog over the main window. HelpDialogProc fills the text
 * control at initialisation, arranges the controls on WM_SIZE and supplies the background brush
 * for colour messages. app->helpLayout and app->helpTop carry the layout from one size message to
 * the next, and a one-shot timer clears the selection afterwards.
 */
#include "app/info_dialogs.h"

#include "app/state/app_state.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

namespace {

constexpr std::int32_t LAID_OUT_LANDSCAPE = 1;
constexpr std::int32_t LAID_OUT_PORTRAIT = 2;

// One brush per opening of the dialog, deleted with the dialog: also when it
// goes without EndDialog, with the main window it is modal over.
HBRUSH background = nullptr;

void freeBackground() {
  DeleteObject(background);
  // Null makes paintGreen create a new brush at the next opening instead of returning the deleted
  // handle.
  background = nullptr;
}

void initHelp(HWND dialog) {
  SHINITDLGINFO shell{};
  shell.dwMask = SHIDIM_FLAGS;
  shell.hDlg = dialog;
  shell.dwFlags = 0;
  SHInitDialog(&shell);
  HWND text = GetDlgItem(dialog, IDC_HELP_TEXT);
  // A start of -1 drops any selection, so the text is inserted at the caret and replaces nothing.
  SendMessageW(text, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessageW(text, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(app->helpText.c_str()));
  SetTimer(dialog, IDT_HELP_SELECTION, 1, ClearHelpSelection);
  // Zero marks a new opening, which makes onHelpSize measure the main window.
  app->helpLayout = 0;
}

void layOutHelp(HWND dialog, int width, int height) {
  SetWindowPos(dialog, HWND_TOP, 0, app->helpTop, width, height, SWP_SHOWWINDOW);
  // The bottom 40 pixels are kept for the button: at 240 by 300 the text is 260 high, and the
  // button spans 90 to 150 across and 265 to 295 down.
  SetWindowPos(GetDlgItem(dialog, IDC_HELP_TEXT), HWND_TOP, 0, 0, width, height - 40, SWP_SHOWWINDOW);
  SetWindowPos(GetDlgItem(dialog, IDC_HELP_CLOSE), HWND_TOP, width / 2 - 30, height - 35, 60, 30, SWP_SHOWWINDOW);
}

// The first layout of an opening takes the main window's rectangle; later ones,
// after a rotation, the size the dialog is given.
void onHelpSize(HWND dialog, LPARAM size) {
  int width = LOWORD(static_cast<WPARAM>(size));
  int height = HIWORD(static_cast<WPARAM>(size));
  if (app->helpLayout == 0) {
    RECT main{};
    GetWindowRect(app->mainWindow, &main);
    width = main.right - main.left;
    height = main.bottom - main.top;
    app->helpTop = main.top;
  }
  if (GetSystemMetrics(SM_CXSCREEN) > GetSystemMetrics(SM_CYSCREEN) && app->helpLayout != LAID_OUT_LANDSCAPE) {
    // Recorded before anything moves, because resizing the dialog sends WM_SIZE back into
    // onHelpSize, and the mark stops a second layout.
    app->helpLayout = LAID_OUT_LANDSCAPE;
    layOutHelp(dialog, width, height);
  }
  if (GetSystemMetrics(SM_CYSCREEN) > GetSystemMetrics(SM_CXSCREEN) && app->helpLayout != LAID_OUT_PORTRAIT) {
    app->helpLayout = LAID_OUT_PORTRAIT;
    layOutHelp(dialog, width, height);
  }
}

INT_PTR paintGreen(WPARAM deviceContext) {
  SetBkColor(reinterpret_cast<HDC>(deviceContext), HELP_BACKGROUND);
  // Windows only borrows the brush, so it must stay alive until the dialog is destroyed.
  if (!background) background = CreateSolidBrush(HELP_BACKGROUND);
  return reinterpret_cast<INT_PTR>(background);
}

}  // namespace

void ClearHelpSelection(HWND dialog, UINT, UINT_PTR, DWORD) {
  SendDlgItemMessageW(dialog, IDC_HELP_TEXT, EM_SETSEL, 0, 0);
  KillTimer(dialog, IDT_HELP_SELECTION);
}

INT_PTR HelpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: initHelp(dialog); return TRUE;
    case WM_SIZE: onHelpSize(dialog, lParam); return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_HELP_CLOSE) EndDialog(dialog, IDC_HELP_CLOSE);
      return FALSE;
    case WM_CLOSE: EndDialog(dialog, 16); return TRUE;
    case WM_DESTROY: freeBackground(); return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return paintGreen(wParam);
    default: return FALSE;
  }
}
