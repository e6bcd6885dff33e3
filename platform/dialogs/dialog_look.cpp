/*
 * Settles a dialog's background colour at paint time and hands it to snapshots. The two functions
 * meet only in DialogState::background, so a snapshot does not ask the procedure again.
 */
#include "platform/dialogs/dialog_class.h"

#include "platform/dialogs/dialog_table.h"
#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

void paintDialog(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  beginDeviceContext(dc);
  LRESULT answer = SendMessageW(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog));
  auto brush = reinterpret_cast<HBRUSH>(answer);
  // The state is looked up after the message because the procedure may have destroyed the dialog.
  // Without a valid brush the DC's colour counts, which the procedure may have set; it is read
  // before the DC is ended.
  if (DialogState* state = dialogStateOf(dialog))
    state->background = isBrush(brush) ? brush->color : deviceContextOf(dc).backgroundColor;
  endDeviceContext(dc);
  EndPaint(dialog, &paint);
}

LRESULT describeDialog(HWND dialog, LPARAM snapshot) {
  DialogState* state = dialogStateOf(dialog);
  auto* described = reinterpret_cast<WindowSnapshot*>(snapshot);
  if (!state || !described) return 0;
  described->backgroundColor = state->background;
  return TRUE;
}
