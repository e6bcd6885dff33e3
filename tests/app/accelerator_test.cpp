// The program's own message loop: Ctrl+Q and Ctrl+A reach the main window
// through accelerator table 2, and the main panel comes back with the window.

#include "app/win_main.h"
#include "platform/base/virtual_keys.h"
#include "platform/dialogs/api.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/message_queue.h"
#include "tests/app/app_fixture.h"

#include <functional>
#include <vector>

namespace {

using AcceleratorTest = AppFixture;

// Control goes down first and comes up last, so the key arrives while it is held. The events are
// only queued: the loop handles them after the calling step has returned.
void pressWithControl(UINT key) {
  queueKeyDown(VK_CONTROL, 0);
  queueKeyDown(key, 0);
  queueKeyUp(key);
  queueKeyUp(VK_CONTROL);
}

// Runs the program's entry with `steps`, one each time its loops run out of work.
int runProgram(HINSTANCE instance, std::vector<std::function<void()>> steps) {
  std::size_t next = 0;
  // The hook holds references to this function's locals, so it has to be removed before they go.
  // Idle moments after the last step do nothing.
  int hook = addIdleHook([&](unsigned) {
    if (next < steps.size()) steps[next++]();
  });
  int exitCode = WinMain(instance, nullptr, nullptr, 0);
  removeIdleHook(hook);
  // A loop that ends early would skip the remaining steps and their checks unnoticed, so the count
  // is compared here.
  EXPECT_EQ(next, steps.size());
  return exitCode;
}

TEST_F(AcceleratorTest, CtrlQMinimisesCtrlAOpensTheAboutBox) {
  HWND about = nullptr;
  // Sent rather than posted, so the window has already reacted when the next statement checks it.
  auto show = [] { SendMessageW(app->mainWindow, WM_SHOWWINDOW, 0, 0); };
  int exitCode = runProgram(instance, {
                                          [&] {
                                            show();
                                            ASSERT_FALSE(IsIconic(app->mainWindow));
                                            pressWithControl('Q');
                                          },
                                          [&] {
                                            // The loop was idle again before this step, so the
                                            // queued Ctrl+Q has been handled by now.
                                            EXPECT_TRUE(IsIconic(app->mainWindow));
                                            show();
                                            pressWithControl('A');
                                          },
                                          [&] {
                                            // This step runs inside the about box's own modal
                                            // loop, which reaches the same idle hook while the
                                            // program's main loop is blocked.
                                            about = GetForegroundWindow();
                                            EXPECT_EQ(textOf(about), u"About Tervalo");
                                            EXPECT_NE(about, app->mainPanel);
                                            EXPECT_FALSE(IsWindowEnabled(app->mainWindow)) << "modal";
                                            // Posted, so the box closes from its own loop after
                                            // this step has returned.
                                            PostMessageW(about, WM_COMMAND, IDOK, 0);  // its caption's OK
                                          },
                                          [&] {
                                            EXPECT_FALSE(IsWindow(about));
                                            // The panel's own OK hides it until the window shows again.
                                            SendMessageW(app->mainPanel, WM_COMMAND, IDOK, 0);
                                            EXPECT_FALSE(IsWindowVisible(app->mainPanel));
                                            show();
                                            EXPECT_TRUE(IsWindowVisible(app->mainPanel));
                                            // The close message is what ends the program's loop
                                            // and lets its entry return; without it the run would
                                            // go on with no steps left.
                                            PostMessageW(app->mainWindow, WM_CLOSE, 0, 0);
                                          },
                                      });
  EXPECT_EQ(exitCode, 0);
  // The fixture owns the record, so the window's old handle can still be read after the program
  // has returned.
  EXPECT_FALSE(IsWindow(app->mainWindow));
}

}  // namespace
