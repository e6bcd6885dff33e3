/*
 * Holds the state of dialogs in one map keyed by window handle. A map keeps its entries in place,
 * so a DialogState pointer stays valid while other dialogs come and go, until its own entry is
 * erased.
 */
#include "platform/dialogs/dialog_table.h"

#include "platform/gdi/gdi.h"
#include "platform/window/api.h"

#include <map>

namespace {

std::map<HWND, DialogState>& dialogs() {
  static std::map<HWND, DialogState> table;
  return table;
}

}  // namespace

DialogState* dialogStateOf(HWND dialog) {
  auto found = dialogs().find(dialog);
  return found != dialogs().end() ? &found->second : nullptr;
}

DialogState& addDialogState(HWND dialog) {
  std::erase_if(dialogs(), [](const auto& entry) {
    // A modal entry stays even without a window, because runParsedDialog still has to read its
    // result.
    if (entry.second.modal || IsWindow(entry.first)) return false;
    if (entry.second.font) DeleteObject(entry.second.font);
    return true;
  });
  return dialogs()[dialog];
}

void dialogDestroyed(HWND dialog) {
  DialogState* state = dialogStateOf(dialog);
  if (!state) return;
  if (state->font) DeleteObject(state->font);
  // A modal entry remains after this, and forgetDialogState would otherwise delete the font a
  // second time.
  state->font = nullptr;
  if (!state->modal) dialogs().erase(dialog);
}

void forgetDialogState(HWND dialog) {
  auto found = dialogs().find(dialog);
  if (found == dialogs().end()) return;
  if (found->second.font) DeleteObject(found->second.font);
  dialogs().erase(found);
}

HWND dialogContaining(HWND window) {
  for (HWND current = window; current; current = GetParent(current)) {
    // IsWindow rules out a modal entry that has outlived its window.
    if (IsWindow(current) && dialogStateOf(current)) return current;
    if (!(GetWindowLongPtrW(current, GWL_STYLE) & WS_CHILD)) return nullptr;
  }
  return nullptr;
}
