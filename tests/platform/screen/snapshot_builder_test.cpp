// What a snapshot holds of a small tree of windows, what controls add, and contributors.

#include "platform/screen/describing_classes.h"
#include "platform/screen/snapshot_contributors.h"
#include "tests/platform/window/window_fixture.h"

#include <algorithm>

namespace {

class SnapshotBuilderTest : public WindowTest {
protected:
  // Takes edges, as the snapshots report them, and passes on the width and height that
  // CreateWindowExW wants: {5, 6, 105, 26} becomes 100 by 20 at (5, 6). For a child window the
  // HMENU parameter carries the control id, hence the cast through a pointer-sized integer.
  HWND createAt(LPCWSTR title, DWORD style, HWND parent, int id, RECT rect) {
    auto menuOrId = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id));
    return CreateWindowExW(0, className, title, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, menuOrId, nullptr, nullptr);
  }
};

// Covers the parts that come from the windows themselves: order, nesting, geometry and state. One
// label, one focused field and one disabled control differ in a single respect each, so a mixed-up
// flag shows in the row it belongs to.
TEST_F(SnapshotBuilderTest, WindowsComeTopmostFirstWithTheirChildrenAndState) {
  setScreenSize(480, 640);
  HWND back = createAt(u"Back", WS_VISIBLE, nullptr, 0, {0, 0, 480, 640});
  HWND front = createAt(u"Front", WS_VISIBLE | WS_BORDER, nullptr, 0, {20, 30, 220, 330});
  createAt(u"Label", WS_CHILD | WS_VISIBLE, front, 7, {5, 6, 105, 26});
  HWND field = createAt(u"Field", WS_CHILD | WS_VISIBLE | WS_TABSTOP, front, 8, {5, 40, 105, 60});
  HWND off = createAt(u"Off", WS_CHILD | WS_VISIBLE, front, 9, {5, 70, 105, 90});
  // Created without WS_VISIBLE, to see that a hidden child is still listed under its parent, with
  // visible false.
  createAt(u"Hidden", WS_CHILD, back, 10, {0, 0, 10, 10});
  EnableWindow(off, FALSE);
  SetForegroundWindow(front);
  SetFocus(field);

  ScreenSnapshot snapshot = buildSnapshot();

  EXPECT_EQ(snapshot.width, 480);
  EXPECT_EQ(snapshot.height, 640);
  EXPECT_EQ(snapshot.title, u"Front");
  // Two entries for six windows: only the top-level ones stand here, and the others are reached
  // through children.
  ASSERT_EQ(snapshot.windows.size(), 2u);
  const WindowSnapshot& top = snapshot.windows[0];
  EXPECT_EQ(top.handle, front);
  EXPECT_EQ(top.className, className);
  EXPECT_EQ(top.rect, (RECT{20, 30, 220, 330}));
  EXPECT_EQ(top.style, WS_VISIBLE | WS_BORDER);
  ASSERT_EQ(top.children.size(), 3u);

  struct Expected {
    int id;
    std::u16string text;
    RECT rect;
    bool enabled;
    bool focused;
  };
  // Rectangles are in screen coordinates although the children were created relative to their
  // parent. Front stands at (20, 30), so Label's {5, 6, 105, 26} becomes {25, 36, 125, 56}.
  // Front's WS_BORDER adds nothing to the offset.
  const Expected children[] = {
      {7, u"Label", {25, 36, 125, 56}, true, false},
      {8, u"Field", {25, 70, 125, 90}, true, true},
      {9, u"Off", {25, 100, 125, 120}, false, false},
  };
  for (std::size_t i = 0; i < std::size(children); ++i) {
    SCOPED_TRACE(i);
    const WindowSnapshot& child = top.children[i];
    EXPECT_EQ(child.id, children[i].id);
    EXPECT_EQ(child.text, children[i].text);
    EXPECT_EQ(child.rect, children[i].rect);
    EXPECT_TRUE(child.visible);
    EXPECT_EQ(child.enabled, children[i].enabled);
    EXPECT_EQ(child.focused, children[i].focused);
  }

  const WindowSnapshot& bottom = snapshot.windows[1];
  EXPECT_EQ(bottom.text, u"Back");
  ASSERT_EQ(bottom.children.size(), 1u);
  EXPECT_FALSE(bottom.children[0].visible);

  // Bringing the back window forward turns the order round.
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // A snapshot is a value from the moment it was built, so the new order shows only after building
  // again.
  snapshot = buildSnapshot();
  EXPECT_EQ(snapshot.windows[0].handle, back);
}

// WM_DESCRIBE goes to the window procedure of a class such as Edit, which fills in its own part,
// while a window of the program's class is described without being sent anything.
TEST_F(SnapshotBuilderTest, OnlyDescribingClassesAreAskedAndTheProgramsProceduresAreNot) {
  // A stand-in control under a built-in control's name.
  WNDCLASSW editClass{};
  editClass.lpszClassName = u"Edit";
  editClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_DESCRIBE) return DefWindowProcW(window, message, wParam, lParam);
    // lParam points at the entry being built, so the control edits it in place: the text is
    // already "abc" here and ends as "typed abc".
    auto* snapshot = reinterpret_cast<WindowSnapshot*>(lParam);
    snapshot->text = u"typed " + snapshot->text;  // the common part is filled when it comes
    snapshot->caret = 3;
    snapshot->items = {u"one", u"two"};
    return TRUE;
  };
  ASSERT_NE(RegisterClassW(&editClass), 0);
  HWND program = createWindow(u"Program");
  CreateWindowExW(0, u"Edit", u"abc", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, program, nullptr, nullptr, nullptr);
  // Creating the windows has delivered messages of its own. Dropping them leaves only what
  // buildSnapshot sends for the final check.
  delivered.clear();

  ScreenSnapshot snapshot = buildSnapshot();

  const WindowSnapshot& edit = snapshot.windows.at(0).children.at(0);
  EXPECT_EQ(edit.className, u"Edit");
  EXPECT_EQ(edit.text, u"typed abc");
  EXPECT_EQ(edit.caret, 3);
  EXPECT_EQ(edit.items, (SharedLines{u"one", u"two"}));
  // Nobody described the program's window, so its caret still holds -1, which stands for none.
  EXPECT_EQ(snapshot.windows[0].caret, -1);
  EXPECT_TRUE(delivered.empty()) << "the program's window was sent a message while its screen was read";
}

TEST_F(SnapshotBuilderTest, ContributorsAddTheirPartsUntilRemoved) {
  createWindow(u"Main");
  std::vector<std::u16string> titlesSeen;
  // The contributor refers to the local titlesSeen, so it must be removed before the test returns.
  // The number returned is what removal needs.
  int menuBar = addSnapshotContributor([&](ScreenSnapshot& snapshot) {
    titlesSeen.push_back(snapshot.title);
    snapshot.menuBar = MenuSnapshot{{0, 590, 480, 640}, {MenuItemSnapshot{u"Menu", 40001}}};
  });
  int tray = addSnapshotContributor([](ScreenSnapshot& snapshot) {
    snapshot.tray.push_back(TrayIconSnapshot{1, nullptr, {}});
  });

  ScreenSnapshot snapshot = buildSnapshot();
  ASSERT_TRUE(snapshot.menuBar);
  EXPECT_EQ(snapshot.menuBar->items.at(0).text, u"Menu");
  EXPECT_EQ(snapshot.tray.size(), 1u);
  EXPECT_EQ(titlesSeen, std::vector<std::u16string>{u"Main"}) << "contributors come after the windows and title";

  removeSnapshotContributor(menuBar);
  // Removing one contributor leaves the other working: the fresh snapshot has no menu bar but
  // still has its one tray icon.
  snapshot = buildSnapshot();
  EXPECT_FALSE(snapshot.menuBar);
  EXPECT_EQ(snapshot.tray.size(), 1u);
  removeSnapshotContributor(tray);
}

}  // namespace
