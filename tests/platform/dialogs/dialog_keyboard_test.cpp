// The dialog manager's keys: Tab order, Enter, Escape, Space.
#include "dialog_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/controls/controls.h"
#include "platform/window/input.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens a sample dialog, feeds it keys and checks where the focus lands and which button commands
// reach the dialog procedure. sample() builds the template, open() shows it and keeps its handle
// in `dialog`, and press() queues a key and pumps the queue until it is empty, so a check after
// press() sees the finished effect. open() must come before press(), because the pump offers the
// messages to `dialog`. The commands pile up over a whole test, so one that counts them for
// several dialogs clears `calls` in between.
constexpr DWORD ID_EDIT = 10, ID_HIDDEN = 11, ID_DISABLED = 12, ID_LABEL = 13, ID_APPLY = 14, ID_DEFAULT = 15;
constexpr DWORD ID_NOTES = 16;

// Tab stops in order: edit, Apply, Default, notes; the hidden and the disabled
// button and the label are passed over.
DialogTemplate sample(DWORD notesStyle = 0, DWORD defaultStyle = BS_DEFPUSHBUTTON) {
  auto dialogTemplate = DialogTest::form({
      DialogTest::control(u"EDIT", ID_EDIT, WS_TABSTOP, {4, 4, 60, 12}),
      DialogTest::control(u"BUTTON", ID_HIDDEN, WS_TABSTOP, {4, 20, 40, 14}),
      DialogTest::control(u"BUTTON", ID_DISABLED, WS_TABSTOP | WS_DISABLED, {4, 40, 40, 14}),
      DialogTest::control(u"STATIC", ID_LABEL, 0, {50, 20, 40, 8}),
      DialogTest::control(u"BUTTON", ID_APPLY, WS_TABSTOP, {50, 40, 40, 14}),
      DialogTest::control(u"BUTTON", ID_DEFAULT, WS_TABSTOP | defaultStyle, {50, 60, 40, 14}),
      DialogTest::control(u"EDIT", ID_NOTES, WS_TABSTOP | ES_MULTILINE | notesStyle, {4, 60, 40, 30}),
  });
  // Index 1 is the ID_HIDDEN button, so this line depends on the order of the list above. It keeps
  // WS_TABSTOP, so Tab has to skip it for being hidden and nothing else.
  dialogTemplate.items[1].style &= ~WS_VISIBLE;
  return dialogTemplate;
}

class DialogKeyboardTest : public DialogTest {
protected:
  // A modeless dialog, active, its keys taken through IsDialogMessageW as a program's loop would.
  HWND open(const DialogTemplate& dialogTemplate) {
    dialog = createParsedDialog(dialogTemplate, nullptr, nullptr, &dialogProc, 0);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }

  // Pumps until nothing is left in the queue. A message IsDialogMessageW takes has already been
  // processed and must not be dispatched a second time; the others go the usual way.
  void press(UINT key, WCHAR character = 0) {
    queueKeyDown(key, character);
    queueKeyUp(key);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessageW(dialog, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
  }

  int focusedId() { return GetDlgCtrlID(GetFocus()); }

  HWND dialog = nullptr;
};

TEST_F(DialogKeyboardTest, TabAndShiftTabWalkTheUsableTabStopsAndWrap) {
  open(sample());
  // Two characters make the selection checked below run from 0 to 2, which is the whole text and
  // not just a moved caret.
  SetDlgItemTextW(dialog, ID_EDIT, u"12");
  std::vector<int> forward{focusedId()};
  for (int step = 0; step < 4; ++step) {
    press(VK_TAB, u'\t');
    forward.push_back(focusedId());
  }
  EXPECT_THAT(forward, ElementsAre(ID_EDIT, ID_APPLY, ID_DEFAULT, ID_NOTES, ID_EDIT));
  EXPECT_EQ(SendDlgItemMessageW(dialog, ID_EDIT, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKELONG(0, 2)))
      << "tabbing into an edit selects its text";

  // No key up follows, so Shift stays down for both Tabs. From the edit the walk wraps back to the
  // notes, then goes to Default.
  queueKeyDown(VK_SHIFT, 0);
  std::vector<int> backward;
  for (int step = 0; step < 2; ++step) {
    press(VK_TAB, u'\t');
    backward.push_back(focusedId());
  }
  EXPECT_THAT(backward, ElementsAre(ID_NOTES, ID_DEFAULT));
  EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(DialogKeyboardTest, NextControlMessageMovesTheFocusAsTabDoes) {
  open(sample());
  // With a FALSE lParam, wParam picks the direction: 0 goes to the next tab stop, from the edit to
  // Apply, and 1 goes back to the edit. With TRUE, wParam is the handle of the control to focus.
  SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
  EXPECT_EQ(focusedId(), static_cast<int>(ID_APPLY));
  SendMessageW(dialog, WM_NEXTDLGCTL, 1, FALSE);
  EXPECT_EQ(focusedId(), static_cast<int>(ID_EDIT));
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, ID_NOTES)), TRUE);
  EXPECT_EQ(focusedId(), static_cast<int>(ID_NOTES));
}

TEST_F(DialogKeyboardTest, EnterSendsTheCommandOfTheFocusedOrDefaultButton) {
  struct Case {
    const char* what;
    int focus;
    DWORD notesStyle;
    DWORD defaultStyle;
    // When set, DM_SETDEFID names Apply although Default has the BS_DEFPUSHBUTTON style, so the
    // expected command tells which of the two Enter follows.
    bool setDefault;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"focused push button", ID_APPLY, 0, BS_DEFPUSHBUTTON, false, {ID_APPLY}},
      {"edit: the default push button", ID_EDIT, 0, BS_DEFPUSHBUTTON, false, {ID_DEFAULT}},
      {"DM_SETDEFID wins", ID_EDIT, 0, BS_DEFPUSHBUTTON, true, {ID_APPLY}},
      {"no default: IDOK", ID_EDIT, 0, 0, false, {IDOK}},
      {"multi-line edit without ES_WANTRETURN", ID_NOTES, 0, BS_DEFPUSHBUTTON, false, {ID_DEFAULT}},
      {"multi-line edit with ES_WANTRETURN", ID_NOTES, ES_WANTRETURN, BS_DEFPUSHBUTTON, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    open(sample(c.notesStyle, c.defaultStyle));
    if (c.setDefault) SendMessageW(dialog, DM_SETDEFID, ID_APPLY, 0);
    SetFocus(GetDlgItem(dialog, c.focus));
    press(VK_RETURN, u'\r');
    EXPECT_EQ(commands(), c.expected);
    EXPECT_TRUE(IsWindowVisible(dialog));
    DestroyWindow(dialog);
  }
}

TEST_F(DialogKeyboardTest, DefaultButtonIsReportedAndMovedWithItsLook) {
  open(sample());
  // The answer holds the button id in its low word and DC_HASDEFID in its high word, so a plain 0
  // means there is no default.
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), static_cast<LRESULT>(MAKELONG(ID_DEFAULT, DC_HASDEFID)));
  SendMessageW(dialog, DM_SETDEFID, ID_APPLY, 0);
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), static_cast<LRESULT>(MAKELONG(ID_APPLY, DC_HASDEFID)));
  // The style also holds bits such as WS_TABSTOP, so only the button type is compared.
  EXPECT_EQ(GetWindowLongPtrW(GetDlgItem(dialog, ID_APPLY), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongPtrW(GetDlgItem(dialog, ID_DEFAULT), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  DestroyWindow(dialog);
  DestroyWindow(dialog);
  open(sample(0, 0));
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), 0);
}

TEST_F(DialogKeyboardTest, EscapeSendsCancelAndTheDialogStaysUntilItsProcedureEndsIt) {
  open(sample());
  press(VK_ESCAPE, 0x1B);
  EXPECT_THAT(commands(), ElementsAre(IDCANCEL));
  EXPECT_TRUE(IsWindowVisible(dialog));

  // In a modal loop too: Escape, Enter on the edit, then Space on the next tab stop reach the procedure,
  // which ends the dialog on the third command.
  calls.clear();
  // The keys are queued from WM_INITDIALOG because runParsedDialog returns only after the dialog
  // has ended, so nothing could be pressed from outside.
  react = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) {
      queueKeyDown(VK_ESCAPE, 0x1B);
      queueKeyDown(VK_RETURN, u'\r');
      queueKeyDown(VK_TAB, u'\t');
      queueKeyDown(VK_SPACE, u' ');
      queueKeyUp(VK_SPACE);
    }
    // The command being handled is already recorded, so the count is 3 while the third one is
    // answered.
    if (message == WM_COMMAND && commands().size() == 3) return EndDialog(self, 8);
    return std::nullopt;
  };
  EXPECT_EQ(runParsedDialog(sample(), nullptr, nullptr, &dialogProc, 0), 8);
  EXPECT_THAT(commands(), ElementsAre(IDCANCEL, ID_DEFAULT, ID_APPLY));
}

TEST_F(DialogKeyboardTest, SpacePressesTheFocusedButton) {
  open(sample());
  SetFocus(GetDlgItem(dialog, ID_APPLY));
  press(VK_SPACE, u' ');
  EXPECT_THAT(commands(), ElementsAre(ID_APPLY));
}

TEST_F(DialogKeyboardTest, FocusComesBackToTheLastControlOnActivation) {
  HWND other = createOwner();
  open(sample());
  press(VK_TAB, u'\t');
  // The focus has to leave the first tab stop before the switch, or the last check could not tell
  // a restored focus from one put back at the start.
  ASSERT_EQ(focusedId(), static_cast<int>(ID_APPLY));
  SetForegroundWindow(other);
  EXPECT_NE(GetFocus(), GetDlgItem(dialog, ID_APPLY));
  SetForegroundWindow(dialog);
  EXPECT_EQ(focusedId(), static_cast<int>(ID_APPLY));
}

TEST_F(DialogKeyboardTest, MessagesForOtherWindowsAreNotTheDialogs) {
  HWND other = createOwner();
  open(sample());
  // Built by hand for `other` and never queued. FALSE tells the caller's loop to translate and
  // dispatch the message itself.
  MSG message{other, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_FALSE(IsDialogMessageW(dialog, &message));
  EXPECT_THAT(commands(), IsEmpty());
}

}  // namespace
