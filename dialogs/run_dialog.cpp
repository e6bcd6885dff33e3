/*
 * Finds a dialog template in the program's resources by its number and opens it as a modal dialog
 * or a modeless panel, with the caller's procedure and parameter passed through.
 */
#include "dialogs/program_dialogs.h"

#include "app/state/app_state.h"
#include "platform/resources/resource_module.h"

namespace {

const void* dialogTemplate(int templateId) {
  // The number travels as a WORD inside a pointer, so only its low 16 bits count.
  HRSRC found = FindResourceW(app->instance, MAKEINTRESOURCEW(static_cast<WORD>(templateId)), RT_DIALOG);
  return found ? LockResource(LoadResource(app->instance, found)) : nullptr;
}

}  // namespace

INT_PTR runDialog(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter) {
  const void* found = dialogTemplate(templateId);
  return found ? DialogBoxIndirectParamW(app->instance, found, owner, procedure, parameter) : -1;
}

HWND createPanel(int templateId, HWND parent, DLGPROC procedure, LPARAM parameter) {
  const void* found = dialogTemplate(templateId);
  return found ? CreateDialogIndirectParamW(app->instance, found, parent, procedure, parameter) : nullptr;
}
