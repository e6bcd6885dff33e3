// The modal loop: results, the owner, nesting, messages to other windows, ends by destruction and quit.
#include "dialog_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/window/input.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Runs dialogs through runParsedDialog and checks the result, the owner's state and what other
// windows receive meanwhile. Since the call returns only once the dialog is over, the tests act
// from inside it: `react` can post messages during WM_INITDIALOG and answer them when the loop
// delivers them, and `ownerReact` answers for the owner. Posted messages come in the order they
// were posted, so one meant for the owner goes in before the one that ends the dialog. What a
// handler sees is kept in locals and checked after the call.
constexpr UINT WM_PHONE_STATE = 10001;
constexpr UINT WM_END_WITH = WM_APP + 1;    // the procedure ends its dialog with wParam
constexpr UINT WM_OPEN_INNER = WM_APP + 2;  // the procedure opens a dialog over itself

// WS_VISIBLE is not in the form's style, so showing the dialog is left to the modal loop.
DialogTemplate okForm() {
  return DialogTest::form({DialogTest::control(u"BUTTON", IDOK, WS_TABSTOP, {10, 40, 40, 14}, u"OK")});
}

class ModalLoopTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    // A default handler. A test that assigns `react` replaces it whole and must itself answer
    // WM_END_WITH or WM_OPEN_INNER if it posts them.
    react = [this](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
      if (message == WM_END_WITH) return EndDialog(dialog, static_cast<INT_PTR>(wParam));
      if (message == WM_OPEN_INNER) {
        innerResult = runParsedDialog(okForm(), nullptr, dialog, &dialogProc, 0);
        return TRUE;
      }
      return std::nullopt;
    };
  }

  // Starts at a value the tests do not expect, so a nested dialog that never ran cannot pass for
  // one that returned 0.
  INT_PTR innerResult = -100;
};

TEST_F(ModalLoopTest, ReturnsTheEndDialogResultAndDestroysTheDialog) {
  HWND shown = nullptr;
  react = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    // Posted rather than acted on here, so that the dialog is ended from the loop, after it has
    // been shown.
    if (message == WM_INITDIALOG) PostMessageW(dialog, WM_END_WITH, 0, 0);
    if (message == WM_END_WITH) {
      shown = IsWindowVisible(dialog) ? dialog : nullptr;
      return EndDialog(dialog, 42);
    }
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, nullptr, &dialogProc, 0), 42);
  ASSERT_NE(shown, nullptr) << "a modal dialog is shown without WS_VISIBLE";
  EXPECT_FALSE(IsWindow(shown));
}

TEST_F(ModalLoopTest, EndedDuringInitDialogIsNeverShown) {
  react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) EndDialog(dialog, 7);
    if (message == WM_SHOWWINDOW) ADD_FAILURE() << "shown";
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, nullptr, &dialogProc, 0), 7);
}

TEST_F(ModalLoopTest, OwnerIsDisabledWhileItRunsAndActiveAgainAfter) {
  HWND owner = createOwner();
  // Created before the new `react` is set, so the panel's own WM_INITDIALOG posts no WM_END_WITH
  // to the panel.
  HWND panel = createParsedDialog(form({}, WS_CHILD | WS_VISIBLE), nullptr, owner, &dialogProc, 0);
  // Empty means the message never reached the owner, which a plain BOOL could not tell from a
  // disabled owner.
  std::optional<BOOL> ownerEnabledInside;
  HWND activeInside = nullptr;
  ownerReact = [&](HWND, UINT message, WPARAM, LPARAM) {
    if (message != WM_PHONE_STATE) return;
    ownerEnabledInside = IsWindowEnabled(owner);
    activeInside = GetForegroundWindow();
  };
  // Waits in the queue until the dialog's loop fetches it, ahead of the WM_END_WITH posted later
  // from WM_INITDIALOG.
  PostMessageW(owner, WM_PHONE_STATE, 0, 0);
  // Owned by the panel, a child: its top-level window is the one disabled.
  calls.clear();
  react = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) PostMessageW(dialog, WM_END_WITH, 5, 0);
    if (message == WM_END_WITH) return EndDialog(dialog, 5);
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, panel, &dialogProc, 0), 5);
  EXPECT_EQ(ownerEnabledInside, std::optional<BOOL>(FALSE)) << "the posted message still reached the owner";
  EXPECT_NE(activeInside, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
}

// As a tap on the tray icon shows and brings forward a window whose dialog is open.
TEST_F(ModalLoopTest, TheOwnerBroughtForwardBringsTheDialog) {
  HWND owner = createOwner();
  HWND activeAfter = nullptr;
  ownerReact = [&](HWND, UINT message, WPARAM, LPARAM) {
    if (message != WM_PHONE_STATE) return;
    ShowWindow(owner, SW_SHOW);
    SetForegroundWindow(owner);
  };
  react = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) {
      PostMessageW(owner, WM_PHONE_STATE, 0, 0);
      PostMessageW(dialog, WM_END_WITH, 0, 0);
    }
    if (message == WM_END_WITH) {
      // Compared while the dialog still exists. The owner has just asked for the foreground itself
      // and must not have kept it.
      activeAfter = GetForegroundWindow() == dialog ? dialog : nullptr;
      return EndDialog(dialog, 0);
    }
    return std::nullopt;
  };
  runParsedDialog(okForm(), nullptr, owner, &dialogProc, 0);
  EXPECT_NE(activeAfter, nullptr) << "the dialog stayed in front";
  EXPECT_EQ(GetForegroundWindow(), owner) << "and the owner has it back once the dialog is gone";
}

TEST_F(ModalLoopTest, NestedDialogsEachDisableTheirOwnerAndReturnInOrder) {
  HWND owner = createOwner();
  std::vector<BOOL> outerEnabledSeenByInner;
  react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<INT_PTR> {
    // Both dialogs share one procedure, so the last argument of runParsedDialog, which arrives as
    // lParam of WM_INITDIALOG, tells them apart: 1 is the outer, 2 the inner.
    if (message == WM_INITDIALOG && lParam == 1) PostMessageW(dialog, WM_OPEN_INNER, 0, 0);
    if (message == WM_INITDIALOG && lParam == 2) PostMessageW(dialog, WM_END_WITH, 22, 0);
    if (message == WM_OPEN_INNER) {
      // Blocks inside the outer dialog's handler until the inner one ends with 22. The outer must
      // be enabled and in front again as soon as the call returns, before it ends itself with 11.
      innerResult = runParsedDialog(okForm(), nullptr, dialog, &dialogProc, 2);
      EXPECT_TRUE(IsWindowEnabled(dialog));
      EXPECT_EQ(GetForegroundWindow(), dialog);
      EndDialog(dialog, 11);
      return TRUE;
    }
    if (message == WM_END_WITH) {
      // For a popup this is its owner, here the outer dialog, as only the inner one is sent
      // WM_END_WITH.
      auto outer = reinterpret_cast<HWND>(GetWindowLongPtrW(dialog, GWLP_HWNDPARENT));
      outerEnabledSeenByInner.push_back(IsWindowEnabled(outer));
      return EndDialog(dialog, static_cast<INT_PTR>(wParam));
    }
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, owner, &dialogProc, 1), 11);
  EXPECT_EQ(innerResult, 22);
  EXPECT_THAT(outerEnabledSeenByInner, ElementsAre(FALSE));
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(ModalLoopTest, EndsWhenTheDialogIsDestroyed) {
  // WM_CLOSE handed to DefWindowProcW destroys the dialog, as a procedure may do.
  react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) PostMessageW(dialog, WM_CLOSE, 0, 0);
    // DefWindowProcW returns 0 for WM_CLOSE, and 0 from a dialog procedure means not handled;
    // adding TRUE keeps the dialog manager from acting on the close as well. EndDialog is never
    // called, so the result is 0.
    if (message == WM_CLOSE) return DefWindowProcW(dialog, message, 0, 0) + TRUE;
    return std::nullopt;
  };
  HWND owner = createOwner();
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, owner, &dialogProc, 0), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
}

TEST_F(ModalLoopTest, CloseRequestLeftToTheDialogIsTheCancelButton) {
  react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) PostMessageW(dialog, WM_CLOSE, 0, 0);
    // The form has no cancel button, so this command comes from the dialog manager's answer to the
    // WM_CLOSE left to it.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) return EndDialog(dialog, 99);
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, nullptr, &dialogProc, 0), 99);
}

TEST_F(ModalLoopTest, QuitDuringTheLoopEndsItAndIsPostedAgain) {
  HWND owner = createOwner();
  react = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) PostQuitMessage(3);
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, owner, &dialogProc, 0), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
  MSG message;
  // GetMessageW returns FALSE for a quit message, and its wParam of 3 shows that the loop passed
  // on the code it took out.
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), FALSE);
  EXPECT_EQ(message.wParam, 3u);
}

TEST_F(ModalLoopTest, QuitInANestedLoopEndsEveryLoop) {
  react = [&](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG && lParam == 1) PostMessageW(dialog, WM_OPEN_INNER, 0, 0);
    if (message == WM_INITDIALOG && lParam == 2) PostQuitMessage(0);
    if (message == WM_OPEN_INNER) {
      // The inner loop takes the quit and posts it again, and the outer loop then meets it too.
      // Neither dialog calls EndDialog, so both results are 0.
      innerResult = runParsedDialog(okForm(), nullptr, dialog, &dialogProc, 2);
      return TRUE;
    }
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, nullptr, &dialogProc, 1), 0);
  EXPECT_EQ(innerResult, 0);
}

TEST_F(ModalLoopTest, TimersOfOtherWindowsRunInsideTheLoop) {
  HWND owner = createOwner();
  SetTimer(owner, 1, 100, nullptr);
  int ticks = 0;
  HWND dialogSeen = nullptr;
  ownerReact = [&](HWND, UINT message, WPARAM, LPARAM) {
    if (message != WM_TIMER) return;
    // The clock moves only when advanced: 100 in WM_INITDIALOG makes the first tick due, that tick
    // advances 100 more, and the second tick ends the dialog with 1.
    if (++ticks == 2)
      PostMessageW(dialogSeen, WM_END_WITH, 1, 0);
    else
      clock.advance(100);
  };
  react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) {
      dialogSeen = dialog;
      clock.advance(100);
    }
    if (message == WM_END_WITH) return EndDialog(dialog, static_cast<INT_PTR>(wParam));
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(okForm(), nullptr, owner, &dialogProc, 0), 1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(ModalLoopTest, ClickOnTheOwnerIsDroppedWhileTheDialogRuns) {
  HWND owner = createOwner();
  react = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) {
      queuePointerDown(5, 5);
      queuePointerUp(5, 5);
      SetTimer(dialog, 1, 10, nullptr);  // comes once the input is taken
      // Without this step the manual clock would stand still, the timer would never be due and the
      // dialog would not end.
      clock.advance(10);
    }
    if (message == WM_TIMER) return EndDialog(dialog, 1);
    return std::nullopt;
  };
  runParsedDialog(okForm(), nullptr, owner, &dialogProc, 0);
  for (const DialogCall& call : ownerCalls) EXPECT_NE(call.message, static_cast<UINT>(WM_LBUTTONDOWN));
}

}  // namespace
