/*
 * Puts the window calls through a whole life: registering a class, creating, nesting and owning
 * windows, finding them, destroying them, and clearing away one program's share. The tests judge
 * by the messages that the fixture records, read through `messagesTo`, `receiversOf` and
 * `delivered`. A test steers a window procedure through `react`, where nullopt leaves the message
 * to its usual handling and a value becomes its answer. Handles are passed in again after
 * destruction on purpose, because calls on a dead window must fail quietly.
 */
#include "window_fixture.h"

#include "platform/window/input.h"
#include "platform/window/window_system.h"

#include <string>

using ::testing::ElementsAre;

TEST_F(WindowTest, RegisteringANameTwiceFailsWhateverItsCase) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  // Differs from the fixture's class name in case alone, so a lookup that minded case would
  // wrongly accept it.
  windowClass.lpszClassName = u"testwindow";
  EXPECT_EQ(RegisterClassW(&windowClass), 0);
  windowClass.lpszClassName = u"Other";
  ATOM atom = RegisterClassW(&windowClass);
  EXPECT_NE(atom, 0);
  // The atom travels inside the pointer argument, so the class lookup has to tell it from a string
  // before reading any characters through it.
  HWND byAtom = CreateWindowExW(0, MAKEINTATOM(atom), u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(IsWindow(byAtom));
  EXPECT_FALSE(UnregisterClassW(u"Other", nullptr)) << "a window of the class still exists";
  DestroyWindow(byAtom);
  EXPECT_TRUE(UnregisterClassW(u"OTHER", nullptr));
  EXPECT_EQ(CreateWindowExW(0, u"Other", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, CreationSendsCreateThenSizeMoveShowAndActivation) {
  int data = 0;
  CREATESTRUCTW seen{};
  // Starts true so that the check below also fails if WM_CREATE never arrives.
  bool visibleDuringCreate = true;
  react = [&](HWND window, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      // Copied so that the fields can still be compared after creation has returned.
      seen = *reinterpret_cast<CREATESTRUCTW*>(lParam);
      visibleDuringCreate = IsWindowVisible(window);
    }
    return std::nullopt;
  };
  HWND window = CreateWindowExW(0, className, u"Main", WS_VISIBLE, 10, 20, 100, 50, nullptr, nullptr, nullptr, &data);
  ASSERT_TRUE(IsWindow(window));
  // ElementsAre fixes both order and number, so an extra or repeated message during creation fails
  // the test as well.
  EXPECT_THAT(messagesTo(window), ElementsAre(WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS));
  EXPECT_EQ(seen.lpCreateParams, &data);
  EXPECT_EQ(seen.x, 10);
  EXPECT_EQ(seen.y, 20);
  EXPECT_EQ(seen.cx, 100);
  EXPECT_EQ(seen.cy, 50);
  EXPECT_EQ(std::u16string(seen.lpszName), u"Main");
  EXPECT_FALSE(visibleDuringCreate) << "shown only once WM_CREATE succeeded";
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(WindowTest, CreateAnsweredWithMinusOneFailsAndDestroysTheWindow) {
  HWND failed = nullptr;
  react = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_CREATE) return std::nullopt;
    // The handle is caught here because creation returns null, which leaves the test no other way
    // to ask about the window.
    failed = window;
    return -1;
  };
  EXPECT_EQ(createWindow(u"Main"), nullptr);
  // No size, show or focus message follows the refusal; the window goes straight to WM_DESTROY.
  EXPECT_THAT(messagesTo(failed), ElementsAre(WM_CREATE, WM_DESTROY));
  EXPECT_FALSE(IsWindow(failed));
  EXPECT_EQ(FindWindowW(className, nullptr), nullptr);
  EXPECT_TRUE(UnregisterClassW(className, nullptr)) << "the failed window no longer counts";
}

TEST_F(WindowTest, ChildNeedsALiveParent) {
  HWND parent = createWindow(u"Main");
  DestroyWindow(parent);
  // The parent handle was valid once, so a check for null alone would let this child through; the
  // next line covers the null parent.
  EXPECT_EQ(createWindow(u"child", WS_CHILD, parent, 1), nullptr);
  EXPECT_EQ(createWindow(u"child", WS_CHILD, nullptr, 1), nullptr);
}

TEST_F(WindowTest, DestroyReachesParentsBeforeChildrenThenEveryHandleIsInvalid) {
  HWND parent = createWindow(u"Main");
  HWND first = createWindow(u"first", WS_CHILD | WS_VISIBLE, parent, 1);
  // Created before `second` and one level deeper: the expected order finishes the branch of
  // `first` before it turns to `second`.
  HWND grandchild = createWindow(u"grandchild", WS_CHILD | WS_VISIBLE, first, 3);
  HWND second = createWindow(u"second", WS_CHILD | WS_VISIBLE, parent, 2);
  bool childAliveDuringParentsDestroy = false;
  react = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // A parent's procedure can still reach its children while it handles WM_DESTROY, for example
    // to read their contents.
    if (message == WM_DESTROY && window == parent) childAliveDuringParentsDestroy = IsWindow(first);
    return std::nullopt;
  };
  EXPECT_TRUE(DestroyWindow(parent));
  EXPECT_THAT(receiversOf(WM_DESTROY), ElementsAre(parent, first, grandchild, second));
  EXPECT_TRUE(childAliveDuringParentsDestroy);
  for (HWND gone : {parent, first, grandchild, second}) {
    EXPECT_FALSE(IsWindow(gone));
    // Sending to a dead window gives 0 and posting to it reports failure; neither may reach a
    // procedure.
    EXPECT_EQ(SendMessageW(gone, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessageW(gone, WM_USER, 0, 0));
  }
  EXPECT_FALSE(DestroyWindow(parent));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

// An extended dialog template stores -1 as the 32-bit 0xFFFFFFFF.
TEST_F(WindowTest, ChildIdsCompareAsTheIntsTheyAreReadBackAs) {
  HWND parent = createWindow(u"Main");
  HWND child = CreateWindowExW(0, className, u"", WS_CHILD, 0, 0, 10, 10, parent,
                               reinterpret_cast<HMENU>(INT_PTR{0xFFFFFFFF}), nullptr, nullptr);
  EXPECT_EQ(GetDlgCtrlID(child), -1);
  // On 64 bits the id was passed as 4294967295 and equals -1 only after it is cut to an int, so
  // comparing the full width would miss this child.
  EXPECT_EQ(GetDlgItem(parent, -1), child);
}

TEST_F(WindowTest, DestroyingAChildLeavesItsParent) {
  HWND parent = createWindow(u"Main");
  HWND child = createWindow(u"child", WS_CHILD | WS_VISIBLE, parent, 7);
  EXPECT_EQ(GetDlgItem(parent, 7), child);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(child), parent);
  DestroyWindow(child);
  EXPECT_EQ(GetDlgItem(parent, 7), nullptr);
  EXPECT_TRUE(IsWindow(parent));
}

TEST_F(WindowTest, OwnedWindowsGoBeforeTheirOwner) {
  HWND owner = createWindow(u"Main");
  // Without WS_CHILD the parent argument names an owner, and GetParent reports that owner for a
  // popup.
  HWND popup = createWindow(u"popup", WS_POPUP | WS_VISIBLE, owner);
  EXPECT_EQ(GetParent(popup), owner);
  DestroyWindow(owner);
  // The reverse of the order for children: an owned popup hears WM_DESTROY before its owner does.
  EXPECT_THAT(receiversOf(WM_DESTROY), ElementsAre(popup, owner));
}

TEST_F(WindowTest, DestroyingTheForegroundWindowActivatesTheNextOne) {
  HWND back = createWindow(u"back");
  HWND front = createWindow(u"front");
  ASSERT_EQ(GetForegroundWindow(), front);
  DestroyWindow(front);
  EXPECT_EQ(GetForegroundWindow(), back);
}

TEST_F(WindowTest, FindWindowLooksAtLiveTopLevelWindowsByClassAndExactTitle) {
  HWND main = createWindow(u"Tervalo");
  // Shares the class of `main`, so the "Panel" row can come back empty only because children are
  // not searched.
  createWindow(u"Panel", WS_CHILD, main, 1);
  HWND gone = createWindow(u"Gone");
  DestroyWindow(gone);

  struct Case {
    LPCWSTR className;
    LPCWSTR title;
    HWND expected;
  };
  // A null class or title matches anything. Class names compare without case, titles with it:
  // "TESTWINDOW" finds the window while "tervalo" does not.
  const Case cases[] = {
      {className, u"Tervalo", main}, {u"TESTWINDOW", u"Tervalo", main}, {nullptr, u"Tervalo", main},
      {className, nullptr, main},    {className, u"tervalo", nullptr},  {className, u"Panel", nullptr},
      {className, u"Gone", nullptr}, {u"Unknown", u"Tervalo", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWindowW(c.className, c.title), c.expected);
}

// A program started again in the process finds nothing of its last run: its
// windows (and the message box they own), class, thread timers and queued input
// are gone without a message to its procedures; the shell's window stays.
TEST_F(WindowTest, ForgettingAProgramLeavesNothingOfItsRunButTheShells) {
  // Its address serves as a module handle that no other module in the process can have; the value
  // is not read.
  static int module = 0;  // stands for the program's
  auto program = reinterpret_cast<HINSTANCE>(&module);
  WNDCLASSW programClass{};
  programClass.lpfnWndProc = DefWindowProcW;
  programClass.hInstance = program;
  programClass.lpszClassName = u"Program";
  ASSERT_NE(RegisterClassW(&programClass), 0);
  HWND shell = createWindow(u"shell");
  HWND main = CreateWindowExW(0, u"Program", u"main", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, program, nullptr);
  HWND child = CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, main, nullptr, program, nullptr);
  HWND box = createWindow(u"owned", WS_VISIBLE | WS_POPUP, main);
  // With no window given, the timer belongs to the thread, so destroying the program's windows
  // would not be enough to stop it.
  SetTimer(nullptr, 0, 10, nullptr);
  SetFocus(child);
  queuePointerDown(1, 1);
  // Emptied last, so that whatever is recorded from here on was sent by `forgetProgram`.
  delivered.clear();

  forgetProgram(program);
  for (HWND gone : {main, child, box}) EXPECT_FALSE(IsWindow(gone));
  EXPECT_TRUE(IsWindow(shell));
  EXPECT_TRUE(delivered.empty()) << "no procedure was called";
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_NE(RegisterClassW(&programClass), 0) << "its class can be registered again";
  // Ten times the timer's interval of 10 ms, so a timer left running would be due by now.
  clock.advance(100);
  MSG message{};
  // Each peek is limited to one message, so other messages in the queue can neither satisfy the
  // check nor hide a leftover.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) << "the thread's timer";
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) << "the queued tap";
}
