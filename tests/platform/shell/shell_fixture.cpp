/*
 * Puts a fresh window system and shell around each test and turns taps and key presses into queued
 * input that is dispatched before the helper returns. The window system comes up before the shell
 * and goes down after it. A test can therefore check delivered messages right after a tap or a
 * press, with no message loop of its own.
 */
#include "shell_fixture.h"

#include "menu_bar_for.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/input.h"
#include "tests/platform/shell/shell_test_ids.h"

void ShellTest::SetUp() {
  WindowTest::SetUp();
  resetShell();
  module = loadEmbeddedResources();
}

void ShellTest::TearDown() {
  resetShell();
  WindowTest::TearDown();
}

void ShellTest::tap(int x, int y) {
  queuePointerDown(x, y);
  queuePointerUp(x, y);
  pumpWithoutWaiting();
}

void ShellTest::tapCentre(const RECT& rect) {
  // Whole-number halves: edges 0 and 25 give 12, which still lies inside the rectangle.
  tap(static_cast<int>((rect.left + rect.right) / 2), static_cast<int>((rect.top + rect.bottom) / 2));
}

void ShellTest::press(UINT virtualKey) {
  queueKeyDown(virtualKey, 0);
  queueKeyUp(virtualKey);
  pumpWithoutWaiting();
}

std::vector<Delivered> ShellTest::deliveredOf(HWND window, UINT message) const {
  std::vector<Delivered> found;
  for (const Delivered& d : delivered)
    if (d.window == window && d.message == message) found.push_back(d);
  return found;
}

HWND ShellTest::windowWithMenuBar(HWND* bar) {
  // The shell must be running before the window is made, so that its default place starts below
  // the top bar.
  SHInitExtraControls();
  HWND window = createWindow(u"Main");
  *bar = menuBarFor(window, module, IDR_BAR);
  // A missing bar is recorded as a failure but does not stop the helper, so the caller still gets
  // the window and may find *bar null.
  EXPECT_NE(*bar, nullptr);
  return window;
}
