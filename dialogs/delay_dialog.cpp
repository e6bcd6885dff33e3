/*
 * Lets the user type one delay and gives it to both the accept and the reject list. The dialog
 * procedure keeps the window in app->delayDialog at the start, and ApplyDelay reads the field
 * through it when OK is pressed.
 */
#include "dialogs/program_dialogs.h"

#include "app/state/app_state.h"
#include "platform/controls/controls.h"
#include "platform/crt/wide_stdlib.h"
#include "platform/dialogs/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

namespace {

constexpr int FIELD_CHARS = 4;
constexpr std::int32_t LONGEST_DELAY_MS = 9999;

// Draws nothing, but BeginPaint marks the window as painted; without it WM_PAINT would keep
// coming.
void paintNothing(HWND dialog) {
  PAINTSTRUCT paint{};
  BeginPaint(dialog, &paint);
  EndPaint(dialog, &paint);
}

}  // namespace

void ApplyDelay() {
  WCHAR text[16] = {};
  SendDlgItemMessageW(app->delayDialog, IDC_DELAY_FIELD, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  std::int32_t delay = crt::_wtol(text);
  // A value out of range changes neither list, yet the dialog still closes below, without a
  // message.
  if (delay >= 0 && delay <= LONGEST_DELAY_MS) {
    app->acceptList.delayMs = delay;
    app->rejectList.delayMs = delay;
    // Kept at once, so that a phone switched off before a normal end keeps it too.
    app->acceptList.save();
    app->rejectList.save();
  }
  EndDialog(app->delayDialog, 0);
}

INT_PTR DelayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      app->delayDialog = dialog;
      // Four characters keep typed digits within 9999.
      SendMessageW(GetDlgItem(dialog, IDC_DELAY_FIELD), EM_LIMITTEXT, FIELD_CHARS, 0);
      return TRUE;
    case WM_PAINT:
    case WM_DRAWITEM: paintNothing(dialog); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_DELAY_OK: ApplyDelay(); return TRUE;
        case IDC_DELAY_CANCEL: EndDialog(app->delayDialog, 0); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
