// Calls into the window system from a thread other than the program's fail
// loudly in builds with the thread checks; before a host records the thread,
// any thread may call.

#include "platform/window/program_thread.h"
#include "tests/platform/window/window_fixture.h"

#include <thread>

namespace {

using ProgramThreadTest = WindowTest;

bool onProgramThreadFromAnother() {
  bool answer = true;
  std::thread([&] { answer = onProgramThread(); }).join();
  return answer;
}

TEST_F(ProgramThreadTest, OnlyTheRecordedThreadIsTheProgramsOnceOneIsRecorded) {
  EXPECT_TRUE(onProgramThreadFromAnother()) << "nothing recorded yet";
  becomeProgramThread();
  EXPECT_TRUE(onProgramThread());
  EXPECT_FALSE(onProgramThreadFromAnother());
  forgetProgramThread();
  EXPECT_TRUE(onProgramThreadFromAnother());
}

#ifdef TERVALO_THREAD_CHECKS
TEST_F(ProgramThreadTest, AnEntryPointCalledFromAnotherThreadAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HWND window = createWindow(u"Main");
  auto fromAnotherThread = [](auto call) {
    becomeProgramThread();
    std::thread(call).join();
  };
  EXPECT_DEATH(fromAnotherThread([window] { SendMessageW(window, WM_NULL, 0, 0); }), "SendMessageW called off");
  EXPECT_DEATH(fromAnotherThread([] {
                 MSG message;
                 PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
               }),
               "PeekMessageW called off");
  EXPECT_DEATH(fromAnotherThread([window] { DestroyWindow(window); }), "DestroyWindow called off");
  // PostMessageW is for every thread.
  becomeProgramThread();
  std::thread([window] { EXPECT_TRUE(PostMessageW(window, WM_NULL, 0, 0)); }).join();
  forgetProgramThread();
}
#endif

}  // namespace
