/*
 * Checks what a window remembers and what it announces when that changes: text, rectangle, focus,
 * enabled and visible state, activation, and the values kept with SetWindowLongPtrW. The usual
 * pattern is to create windows, clear `delivered`, make one change, and compare both the state
 * read back and the messages recorded since. Clearing after creation matters, because creating a
 * visible window already sends size, show and focus messages. Several tests repeat a call that
 * changes nothing, to show that it stays silent.
 */
#include "window_fixture.h"

#include "platform/window/window_system.h"

#include <string>

using ::testing::ElementsAre;

TEST_F(WindowTest, GetTextCopiesAtMostSizeLessOne) {
  HWND window = createWindow(u"Hello");
  EXPECT_EQ(GetWindowTextLengthW(window), 5);
  struct Case {
    int size;
    std::u16string expected;
  };
  // The size counts the terminator: size 3 leaves room for "He" and its zero, and the call returns
  // 2.
  for (const Case& c : {Case{1, u""}, Case{3, u"He"}, Case{5, u"Hell"}, Case{6, u"Hello"}, Case{10, u"Hello"}}) {
    // Filled with letters so that the terminator has to come from the call; without it the string
    // read below would run on into the x's.
    WCHAR buffer[10] = {u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x'};
    EXPECT_EQ(GetWindowTextW(window, buffer, c.size), static_cast<int>(c.expected.size())) << c.size;
    EXPECT_EQ(std::u16string(buffer), c.expected) << c.size;
  }
  // With size 0 there is no room even for a terminator, so the character must stay as it was.
  WCHAR untouched = u'x';
  EXPECT_EQ(GetWindowTextW(window, &untouched, 0), 0);
  EXPECT_EQ(untouched, u'x');
}

TEST_F(WindowTest, DialogItemTextsGoThroughTheItemsProcedure) {
  HWND parent = createWindow(u"Main");
  HWND item = createWindow(u"", WS_CHILD, parent, 10200);
  EXPECT_TRUE(SetDlgItemTextW(parent, 10200, u"+48123"));
  // The text goes as a message and not straight into the window's storage, so a control with its
  // own procedure gets to see it.
  EXPECT_THAT(messagesTo(item), ::testing::Contains(WM_SETTEXT));
  WCHAR buffer[16];
  EXPECT_EQ(GetDlgItemTextW(parent, 10200, buffer, 16), 6u);
  EXPECT_EQ(std::u16string(buffer), u"+48123");
  EXPECT_EQ(GetDlgItemTextW(parent, 1, buffer, 16), 0u);
  // The buffer still held "+48123" from the read before; a missing item must leave an empty
  // string, not the old text.
  EXPECT_EQ(buffer[0], 0);
  EXPECT_FALSE(SetDlgItemTextW(parent, 1, u"x"));
}

TEST_F(WindowTest, MoveSendsSizeOnlyWhenTheSizeChanges) {
  HWND parent = CreateWindowExW(0, className, u"", WS_VISIBLE, 5, 6, 200, 300, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExW(0, className, u"", WS_CHILD, 10, 20, 30, 40, parent, nullptr, nullptr, nullptr);
  delivered.clear();
  // The first call changes the size alone, the second the position alone, and the third nothing,
  // which gives one WM_SIZE and one WM_MOVE in all.
  MoveWindow(child, 10, 20, 50, 60, FALSE);
  MoveWindow(child, 1, 2, 50, 60, FALSE);
  MoveWindow(child, 1, 2, 50, 60, FALSE);
  EXPECT_THAT(messagesTo(child), ElementsAre(WM_SIZE, WM_MOVE));
  EXPECT_EQ(delivered[0].lParam, MAKELPARAM(50, 60));
  RECT rect;
  GetWindowRect(child, &rect);
  // A child's position counts from its parent, a window rectangle from the screen: 5 + 1 = 6 and 6
  // + 2 = 8, then 6 + 50 = 56 and 8 + 60 = 68.
  EXPECT_EQ(rect.left, 6);
  EXPECT_EQ(rect.top, 8);
  EXPECT_EQ(rect.right, 56);
  EXPECT_EQ(rect.bottom, 68);
  // The client rectangle starts at 0,0, so its right and bottom are the width and height.
  GetClientRect(child, &rect);
  EXPECT_EQ(rect.right, 50);
  EXPECT_EQ(rect.bottom, 60);
}

TEST_F(WindowTest, SetWindowPosHonoursItsFlags) {
  HWND window = CreateWindowExW(0, className, u"", 0, 5, 6, 200, 300, nullptr, nullptr, nullptr, nullptr);
  delivered.clear();
  // SWP_NOSIZE makes the 100 by 100 count for nothing: the left edge goes to 0 and the width stays
  // 200. The window was created hidden, and showing it this way sends no WM_SHOWWINDOW, unlike
  // ShowWindow.
  SetWindowPos(window, HWND_TOP, 0, 0, 100, 100, SWP_NOSIZE | SWP_SHOWWINDOW);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 200);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_THAT(messagesTo(window), ::testing::Not(::testing::Contains(WM_SHOWWINDOW)));
  // Now the position is the ignored part: 50,50 has no effect and the width becomes 10.
  SetWindowPos(window, HWND_TOP, 50, 50, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 10);
}

TEST_F(WindowTest, DefaultRectangleIsTheScreenAndFollowsItsSize) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 480);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 640);
  setScreenSize(640, 480);
  // Created without a rectangle of its own, so it takes the screen size in force at that moment.
  HWND window = createWindow(u"Main");
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.right - rect.left, 640);
  EXPECT_EQ(rect.bottom - rect.top, 480);
  // A reset also puts the screen back to its default size, so a changed size does not leak into
  // later tests.
  resetWindowSystem();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 480);
}

TEST_F(WindowTest, FocusMovesWithKillThenSet) {
  HWND parent = createWindow(u"Main");
  HWND a = createWindow(u"a", WS_CHILD | WS_VISIBLE, parent, 1);
  HWND b = createWindow(u"b", WS_CHILD | WS_VISIBLE, parent, 2);
  ASSERT_EQ(GetFocus(), parent);
  delivered.clear();
  // SetFocus returns the window that had the focus before, here the parent, which got it on
  // activation.
  EXPECT_EQ(SetFocus(a), parent);
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(delivered.size(), 4u);
  EXPECT_EQ(delivered[0].window, parent);
  EXPECT_EQ(delivered[0].message, WM_KILLFOCUS);
  EXPECT_EQ(delivered[1].window, a);
  EXPECT_EQ(delivered[1].message, WM_SETFOCUS);
  EXPECT_EQ(delivered[2].window, a);
  EXPECT_EQ(delivered[2].message, WM_KILLFOCUS);
  // Each focus message names the other window: the kill names the one gaining the focus, the set
  // names the one losing it.
  EXPECT_EQ(delivered[2].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(delivered[3].window, b);
  EXPECT_EQ(delivered[3].message, WM_SETFOCUS);
  EXPECT_EQ(delivered[3].wParam, reinterpret_cast<WPARAM>(a));
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(WindowTest, DisablingTakesFocusAndSendsEnableOnlyOnAChange) {
  HWND parent = createWindow(u"Main");
  HWND edit = createWindow(u"edit", WS_CHILD | WS_VISIBLE, parent, 1);
  SetFocus(edit);
  delivered.clear();
  // The result tells whether the window was disabled before the call, not whether the call worked,
  // so the first disabling returns FALSE.
  EXPECT_FALSE(EnableWindow(edit, FALSE)) << "was enabled";
  EXPECT_TRUE(EnableWindow(edit, FALSE)) << "was disabled";
  // Two calls, one WM_ENABLE: the second finds the window disabled already. The focus leaves
  // before the change is announced.
  EXPECT_THAT(messagesTo(edit), ElementsAre(WM_KILLFOCUS, WM_ENABLE));
  EXPECT_EQ(delivered.back().wParam, WPARAM{FALSE});
  EXPECT_FALSE(IsWindowEnabled(edit));
  // The focus goes to no window at all; it does not fall back to the parent.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(edit, TRUE));
  EXPECT_TRUE(IsWindowEnabled(edit));
  EXPECT_EQ(delivered.back().wParam, WPARAM{TRUE});
}

TEST_F(WindowTest, ShowHideAndMinimiseAsOnThePhone) {
  HWND other = createWindow(u"other");
  HWND main = createWindow(u"Main");
  HWND child = createWindow(u"child", WS_CHILD | WS_VISIBLE, main, 1);
  delivered.clear();
  // ShowWindow returns whether the window was visible before, hence TRUE and then FALSE for the
  // same request.
  EXPECT_TRUE(ShowWindow(main, SW_HIDE));
  EXPECT_FALSE(ShowWindow(main, SW_HIDE));
  EXPECT_THAT(receiversOf(WM_SHOWWINDOW), ElementsAre(main)) << "only a change of visibility is announced";
  EXPECT_FALSE(IsWindowVisible(child)) << "hidden with its parent";
  EXPECT_EQ(GetForegroundWindow(), other);

  // Minimising a hidden window makes it count as visible, yet it stays iconic and leaves the
  // foreground to `other`.
  ShowWindow(main, SW_MINIMIZE);
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_TRUE(IsIconic(main));
  EXPECT_EQ(GetForegroundWindow(), other);

  // The low bit is a flag carried on the handle, so it has to be removed before the window is
  // looked up.
  auto flagged = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(main) | 1);
  EXPECT_TRUE(SetForegroundWindow(flagged));
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_FALSE(IsIconic(main));
  // With neither class nor title given, the search returns the topmost top-level window, which
  // makes it a probe for the stacking order.
  EXPECT_EQ(FindWindowW(nullptr, nullptr), main) << "brought to the top";
}

TEST_F(WindowTest, ActivationIsAnnouncedToBothWindows) {
  HWND first = createWindow(u"first");
  HWND second = createWindow(u"second");
  delivered.clear();
  SetForegroundWindow(first);
  std::vector<Delivered> activations;
  for (const Delivered& d : delivered)
    if (d.message == WM_ACTIVATE) activations.push_back(d);
  ASSERT_EQ(activations.size(), 2u);
  // The window losing the activation is told first, then the one gaining it, whose lParam names
  // the loser.
  EXPECT_EQ(activations[0].window, second);
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
  EXPECT_EQ(activations[1].window, first);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
  EXPECT_EQ(activations[1].lParam, reinterpret_cast<LPARAM>(second));
}

// A window that a modal dialog disables is brought forward, however it is
// asked, as its dialog: of the popups it owns, the one active last.
TEST_F(WindowTest, BringingForwardADisabledOwnerActivatesItsLastActivePopup) {
  struct Way {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*bringForward)(HWND);
  };
  for (const Way& way :
       {Way{"SetForegroundWindow", [](HWND w) { SetForegroundWindow(w); }},
        Way{"ShowWindow", [](HWND w) { ShowWindow(w, SW_SHOW); }},
        Way{"SetWindowPos", [](HWND w) { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }}}) {
    HWND owner = createWindow(u"owner");
    HWND dialog = createWindow(u"dialog", WS_POPUP | WS_VISIBLE, owner);
    EnableWindow(owner, FALSE);
    HWND other = createWindow(u"other");
    // Being created last, `other` is in front, so the call that follows has something to change.
    ASSERT_EQ(GetForegroundWindow(), other) << way.what;
    way.bringForward(owner);
    EXPECT_EQ(GetForegroundWindow(), dialog) << way.what;
    EXPECT_EQ(FindWindowW(nullptr, nullptr), dialog) << way.what << ": on top";

    // A dialog over the dialog: the innermost comes.
    HWND inner = createWindow(u"inner", WS_POPUP | WS_VISIBLE, dialog);
    EnableWindow(dialog, FALSE);
    SetForegroundWindow(other);
    // The owner is asked again, not the dialog, so the search has to follow the chain from owner
    // to dialog to inner.
    way.bringForward(owner);
    EXPECT_EQ(GetForegroundWindow(), inner) << way.what;

    // Once the dialogs are gone and the owner enabled, it comes itself.
    DestroyWindow(dialog);
    // `inner` went with `dialog`, its owner. While disabled, the owner would still not be
    // activated itself.
    EnableWindow(owner, TRUE);
    SetForegroundWindow(other);
    way.bringForward(owner);
    EXPECT_EQ(GetForegroundWindow(), owner) << way.what;
    // Both go before the next way is tried, so that no leftover window takes part in its stacking
    // order.
    DestroyWindow(owner);
    DestroyWindow(other);
  }
}

namespace {

// File-level state, because a window procedure is a plain function pointer and cannot carry
// captures.
WNDPROC subclassed = nullptr;
int subclassCalls = 0;

LRESULT countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ++subclassCalls;
  return CallWindowProcW(subclassed, window, message, wParam, lParam);
}

}  // namespace

TEST_F(WindowTest, WindowLongsHoldUserDataProcedureStyleAndExtraBytes) {
  // The counter outlives the test, so a repeated run would otherwise start from the old count.
  subclassCalls = 0;
  HWND window = createWindow(u"Main");
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 1234);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), static_cast<LONG>(WS_VISIBLE));
  EXPECT_EQ(GetWindowLongPtrW(window, DWLP_MSGRESULT), 0) << "the class has no extra bytes";

  // The call returns the procedure it replaces, and `countingProcedure` forwards to it; it must be
  // stored before the next message is sent.
  subclassed = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&countingProcedure)));
  SendMessageW(window, WM_USER, 0, 0);
  EXPECT_EQ(subclassCalls, 1);
  EXPECT_EQ(delivered.back().message, WM_USER) << "passed on to the class procedure";

  WNDCLASSW dialogClass{};
  dialogClass.lpfnWndProc = DefWindowProcW;
  // The last slot starts at DWLP_USER and is one LONG_PTR wide, so the extra bytes must reach to
  // its end.
  dialogClass.cbWndExtra = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
  dialogClass.lpszClassName = u"Dialog";
  RegisterClassW(&dialogClass);
  HWND dialog = CreateWindowExW(0, u"Dialog", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(dialog, DWLP_MSGRESULT, -5);
  SetWindowLongPtrW(dialog, DWLP_USER, 77);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_MSGRESULT), -5);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 77);
  // The value would start inside the extra bytes but end one byte beyond them; the whole read is
  // refused and gives 0.
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER + 1), 0) << "past the extra bytes";
}
