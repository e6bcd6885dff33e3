/*
 * Entry points that turn a template pointer into a parsed template and build a dialog from it,
 * plus calls that work on a living dialog through its DialogState. Modal dialogs go on to
 * runParsedDialog, modeless ones to createParsedDialog. EndDialog only records the result of a
 * modal dialog; the modal loop reads it and destroys the window.
 */
#include "platform/dialogs/dialog_builder.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/resources/resource_module.h"
#include "platform/window/api.h"

namespace {

std::optional<DialogTemplate> templateAt(const void* dialogTemplate) {
  // The pointer carries no length, so the bounds for the parser come from the resource lookup.
  std::span<const BYTE> bytes = resourceBytesFrom(dialogTemplate);
  if (bytes.empty()) return std::nullopt;
  return parseDialogTemplate(bytes);
}

}  // namespace

HWND createParsedDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                        LPARAM parameter) {
  HWND dialog = buildDialog(dialogTemplate, instance, parent, procedure, parameter, false);
  // WS_VISIBLE in the template takes effect here, after the controls exist and WM_INITDIALOG has
  // run.
  if (dialog && (dialogTemplate.style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOWNORMAL);
  // The procedure can destroy the dialog while it is being built or shown, so the handle is tested
  // again before it is returned.
  return IsWindow(dialog) ? dialog : nullptr;
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const void* dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM parameter) {
  auto parsed = templateAt(dialogTemplate);
  return parsed ? createParsedDialog(*parsed, instance, parent, procedure, parameter) : nullptr;
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const void* dialogTemplate, HWND owner, DLGPROC procedure,
                                LPARAM parameter) {
  auto parsed = templateAt(dialogTemplate);
  return parsed ? runParsedDialog(*parsed, instance, owner, procedure, parameter) : -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogState* state = dialogStateOf(dialog);
  // The state of a modal dialog can outlive its window, so finding an entry does not prove that
  // the window exists.
  if (!state || !IsWindow(dialog)) return FALSE;
  state->ended = true;
  state->result = result;
  if (!state->modal) ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  DialogState* state = dialogStateOf(dialog);
  // With base units of 8 by 16, a left of 4 becomes 8 and a top of 8 becomes 16. On failure `rect`
  // is left as it was.
  if (!state || !rect || !IsWindow(dialog)) return FALSE;
  *rect = RECT{state->units.horizontal(rect->left), state->units.vertical(rect->top),
               state->units.horizontal(rect->right), state->units.vertical(rect->bottom)};
  return TRUE;
}

LONG GetDialogBaseUnits() {
  DialogBaseUnits units;
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(units.x), static_cast<WORD>(units.y)));
}
