/*
 * Gives each dialog test a reset window system, a manual clock and a registered owner class, and
 * leads window callbacks back to the test object. The callbacks are static, so they find the test
 * through `running`, which SetUp sets before a test can create a window. Both procedures record a
 * message first and call the test's hook second, so a hook that reads commands() already sees the
 * message it is handling.
 */
#include "dialog_fixture.h"

#include "platform/controls/button.h"
#include "platform/dialogs/dialogs.h"
#include "platform/window/window_system.h"

DialogTest* DialogTest::running = nullptr;

namespace {

constexpr const WCHAR* ownerClass = u"TestOwner";

}  // namespace

void DialogTest::SetUp() {
  resetWindowSystem();
  installClock(&clock);
  setDialogWorkAreaSource(nullptr);
  running = this;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &DialogTest::ownerProc;
  windowClass.lpszClassName = ownerClass;
  ASSERT_NE(RegisterClassW(&windowClass), 0);
}

void DialogTest::TearDown() {
  // The reset comes before `running` is cleared: both procedures dereference it unchecked, so a
  // message sent during the reset still needs it.
  resetWindowSystem();
  running = nullptr;
  installClock(nullptr);
}

HWND DialogTest::createOwner() {
  return CreateWindowExW(0, ownerClass, u"Owner", WS_VISIBLE, 0, 0, 480, 600, nullptr, nullptr, nullptr, nullptr);
}

std::vector<int> DialogTest::commands() const {
  std::vector<int> ids;
  // BN_CLICKED is 0, so a WM_COMMAND posted with a bare id such as IDOK counts as a click too.
  for (const DialogCall& call : calls)
    if (call.message == WM_COMMAND && HIWORD(call.wParam) == BN_CLICKED) ids.push_back(LOWORD(call.wParam));
  return ids;
}

DialogItem DialogTest::control(const char16_t* className, DWORD id, DWORD style, DialogPlacement at,
                               std::u16string title) {
  DialogItem item;
  item.className = className;
  item.id = id;
  item.style = WS_CHILD | WS_VISIBLE | style;
  item.placement = at;
  item.title.name = std::move(title);
  return item;
}

DialogTemplate DialogTest::form(std::vector<DialogItem> items, DWORD style) {
  DialogTemplate dialog;
  dialog.style = style | DS_SETFONT;
  dialog.title = u"Form";
  dialog.placement = DialogPlacement{10, 20, 100, 60};
  dialog.font = DialogFont{8, 0, false, 0, u"MS Shell Dlg"};
  dialog.items = std::move(items);
  return dialog;
}

INT_PTR DialogTest::dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  running->calls.push_back({dialog, message, wParam, lParam});
  // An engaged answer is returned even when it holds 0; only nullopt falls through to the default
  // below.
  if (running->react)
    if (auto answer = running->react(dialog, message, wParam, lParam)) return *answer;
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

LRESULT DialogTest::ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  running->ownerCalls.push_back({window, message, wParam, lParam});
  if (running->ownerReact) running->ownerReact(window, message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}
