/*
 * Moves the focus among a dialog's tab stops and keeps the focused control across deactivation.
 * The control is stored in the dialog's table entry by rememberDialogFocus; restoreDialogFocus
 * reads it back and checks it again, since it may have gone meanwhile. Tab order is the order of
 * the dialog's direct children.
 */
#include "platform/dialogs/dialog_class.h"

#include "platform/controls/dialog_codes.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

#include <algorithm>
#include <vector>

namespace {

bool takesTab(HWND control) {
  auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  Window* record = findWindow(dialog);
  if (!record) return nullptr;
  std::vector<HWND> order = record->children;
  if (previous) std::reverse(order.begin(), order.end());
  auto start = std::find(order.begin(), order.end(), control);
  // The search starts one past `control`, so of three children with the second given it visits the
  // third, the first, then the second. A lone tab stop is thus its own successor. A null or
  // unlisted control starts at the front.
  std::size_t first = start == order.end() ? 0 : static_cast<std::size_t>(start - order.begin()) + 1;
  for (std::size_t step = 0; step < order.size(); ++step) {
    HWND candidate = order[(first + step) % order.size()];
    if (takesTab(candidate)) return candidate;
  }
  return nullptr;
}

void rememberDialogFocus() {
  HWND focus = GetFocus();
  HWND dialog = dialogContaining(focus);
  // Focus on the dialog itself is not stored, so a control remembered earlier is kept.
  if (dialog && dialog != focus) dialogStateOf(dialog)->focus = focus;
}

void restoreDialogFocus(HWND dialog) {
  DialogState* state = dialogStateOf(dialog);
  if (!state) return;
  HWND target = state->focus;
  // The handle may be dead by now, or its window may lie in another dialog.
  if (!IsWindow(target) || dialogContaining(target) != dialog) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  SetFocus(target ? target : dialog);
}

void focusDialogControl(HWND control) {
  SetFocus(control);
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
}
