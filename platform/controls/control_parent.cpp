/*
 * Finds the window a control reports to and sends it WM_COMMAND synchronously, so the control may
 * be destroyed when notifyParent returns.
 */
#include "platform/controls/control_parent.h"

#include "platform/window/api.h"

HWND notifiedWindowOf(HWND control) { return reinterpret_cast<HWND>(GetWindowLongPtrW(control, GWLP_HWNDPARENT)); }

void notifyParent(HWND control, WORD code) {
  HWND parent = notifiedWindowOf(control);
  if (!parent) return;
  auto id = static_cast<WORD>(GetDlgCtrlID(control));
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}
