#include "platform/controls/control_classes.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static_control.h"
#include "platform/window/api.h"

namespace {

struct ControlClass {
  LPCWSTR name;
  WNDPROC procedure;
};

constexpr ControlClass controlClasses[] = {
    {u"STATIC", staticControlProc}, {u"BUTTON", buttonProc},     {u"EDIT", editProc},
    {u"LISTBOX", listBoxProc},      {u"COMBOBOX", comboBoxProc},
};

}  // namespace

void registerControlClasses(HINSTANCE instance) {
  for (const ControlClass& control : controlClasses) {
    WNDCLASSW description{};
    description.lpfnWndProc = control.procedure;
    description.hInstance = instance;
    description.lpszClassName = control.name;
    RegisterClassW(&description);  // 0 when already there, which is fine
  }
}

// For a child window this value is the parent, for a popup the owner, so one lookup serves both.
HWND notifiedWindowOf(HWND control) { return reinterpret_cast<HWND>(GetWindowLongPtrW(control, GWLP_HWNDPARENT)); }

void notifyParent(HWND control, WORD code) {
  HWND parent = notifiedWindowOf(control);
  if (!parent) return;
  auto id = static_cast<WORD>(GetDlgCtrlID(control));
  // Returns only after the parent has handled the message; a caller with more to do must first
  // check that its window still exists.
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}
