#pragma once
// A fresh window system for every dialog test, with a manual clock, an owner
// window, and one dialog procedure that records what it is sent and lets each
// test answer some messages itself.

#include "platform/base/clock.h"
#include "platform/dialogs/api.h"
#include "platform/dialogs/dialog_builder.h"
#include "platform/window/api.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

struct DialogCall {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class DialogTest : public ::testing::Test {
public:
  static DialogItem control(const char16_t* className, DWORD id, DWORD style, DialogPlacement at,
                            std::u16string title = u"");
  // A popup with "MS Shell Dlg" 8 and the given controls.
  static DialogTemplate form(std::vector<DialogItem> items, DWORD style = WS_POPUP | WS_CAPTION);

protected:
  void SetUp() override;
  void TearDown() override;

  // A visible top-level window to own dialogs; it records its messages in `ownerCalls`.
  HWND createOwner();
  // The clicks (WM_COMMAND BN_CLICKED) the dialog procedure was sent, by id, in order.
  std::vector<int> commands() const;

  static INT_PTR dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  std::vector<DialogCall> calls;
  std::vector<DialogCall> ownerCalls;
  // Answers a message for the dialog procedure, or leaves it (FALSE) with nullopt.
  std::function<std::optional<INT_PTR>(HWND, UINT, WPARAM, LPARAM)> react;
  std::function<void(HWND, UINT, WPARAM, LPARAM)> ownerReact;
  ManualClock clock{1000};

private:
  static LRESULT ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static DialogTest* running;
};
