// Snapshots published when the program's thread runs out of work, and read from another thread.

#include "platform/screen/snapshot_publisher.h"
#include "platform/window/message_queue.h"
#include "tests/platform/window/window_fixture.h"

#include <atomic>
#include <string>
#include <thread>

namespace {

// Both lie in the WM_APP range, which the system leaves to applications, so they can't collide
// with a system message.
constexpr UINT WM_RETITLE = WM_APP + 1;
constexpr UINT WM_STOP = WM_APP + 2;

// Publishing starts once the window fixture is up and stops before it is torn down, so it never
// runs without the fixture's state. The test body plays the program's thread and any std::thread
// plays a screen.
class SnapshotPublisherTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    startPublishingSnapshots();
  }
  void TearDown() override {
    stopPublishingSnapshots();
    WindowTest::TearDown();
  }

  // The program's loop, until WM_STOP.
  void runLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
      // Returns before dispatching, so WM_STOP reaches no window procedure. It is posted to the
      // thread with a null window, which the null filter of GetMessageW lets through.
      if (message.message == WM_STOP) return;
      DispatchMessageW(&message);
    }
  }
};

TEST_F(SnapshotPublisherTest, ANewSnapshotComesOnlyWhenTheLoopIdlesAfterAChange) {
  EXPECT_EQ(currentSnapshot(), nullptr);
  HWND window = createWindow(u"First");
  pumpWithoutWaiting();
  auto first = currentSnapshot();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sequence, 1u);
  EXPECT_EQ(first->windows.at(0).text, u"First");

  pumpWithoutWaiting();
  // Compares pointers, not contents: an idle moment without a change must leave the very same
  // snapshot published.
  EXPECT_EQ(currentSnapshot(), first) << "nothing changed, nothing new";

  // The program is busy: it changes the window but takes no message.
  SetWindowTextW(window, u"Second");
  EXPECT_EQ(currentSnapshot()->windows.at(0).text, u"First");

  pumpWithoutWaiting();
  auto second = currentSnapshot();
  EXPECT_EQ(second->sequence, 2u);
  EXPECT_EQ(second->windows.at(0).text, u"Second");
  EXPECT_EQ(first->windows.at(0).text, u"First") << "a published snapshot never changes";
}

// Both waits must end by their limit here, as this thread has a message queued and takes none.
TEST_F(SnapshotPublisherTest, WaitingForAnIdleProgramGivesUpWhileItIsBusy) {
  createWindow(u"Main");
  pumpWithoutWaiting();
  PostMessageW(nullptr, WM_NULL, 0, 0);
  // The manual clock moves on as the waiter sleeps, so the limit passes at once.
  bool idle = true;
  // This thread sits in join meanwhile, so nothing can empty the queue.
  std::thread screen([&] { idle = waitUntilProgramIdle(500); });
  screen.join();
  EXPECT_FALSE(idle);
  auto last = currentSnapshot();
  // On running out of time the wait hands back the latest snapshot, not null.
  EXPECT_EQ(waitForSnapshotAfter(last->sequence, 500), last);
}

TEST_F(SnapshotPublisherTest, AScreenThreadSeesTheEffectOfWhatItQueued) {
  installClock(nullptr);  // real waits between real threads; the limits only matter on failure
  HWND window = createWindow(u"Before");
  react = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_RETITLE) return std::nullopt;
    SetWindowTextW(hwnd, u"After");
    return 0;
  };
  // Written by the screen thread and read here only after join, which orders the two, so no lock
  // is needed.
  std::shared_ptr<const ScreenSnapshot> seen;
  bool idle = false;
  std::thread screen([&] {
    // The order matters: the stop goes last because the wait needs the loop still running to
    // become idle, and the snapshot is read before later work can replace it.
    PostMessageW(window, WM_RETITLE, 0, 0);
    idle = waitUntilProgramIdle(10000);
    seen = currentSnapshot();
    PostMessageW(nullptr, WM_STOP, 0, 0);
  });
  // The loop must run before join. Joining first would leave the screen thread waiting for a
  // program that handles nothing, until its 10000 limit.
  runLoop();
  screen.join();
  EXPECT_TRUE(idle);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->windows.at(0).text, u"After");
}

TEST_F(SnapshotPublisherTest, WorkAScreenAsksForRunsOnTheProgramsThreadBeforeTheNextSnapshot) {
  installClock(nullptr);
  HWND window = createWindow(u"Portrait");
  std::thread::id ranOn;
  std::shared_ptr<const ScreenSnapshot> seen;
  std::thread screen([&] {
    // The work refers to locals of this test, which outlive it because the screen thread waits for
    // idleness and is joined before the test ends.
    requestOnProgramThread([&] {
      ranOn = std::this_thread::get_id();
      SetWindowTextW(window, u"Landscape");
    });
    EXPECT_TRUE(waitUntilProgramIdle(10000));
    seen = currentSnapshot();
    PostMessageW(nullptr, WM_STOP, 0, 0);
  });
  runLoop();
  screen.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->windows.at(0).text, u"Landscape");
}

// The title and the number of children change in separate calls, so a reader that ever saw the
// window between them would find the two unequal.
TEST_F(SnapshotPublisherTest, AReaderOnAnotherThreadAlwaysSeesAWholeSnapshot) {
  installClock(nullptr);
  constexpr int steps = 40;
  HWND parent = createWindow(u"0");
  pumpWithoutWaiting();
  std::atomic<bool> done{false};
  int torn = 0;
  unsigned lastSeen = 0;
  std::thread screen([&] {
    while (!done) {
      // Waits for anything newer than the last one seen. Steps may be skipped when the reader is
      // slow, which does no harm, as each snapshot is checked on its own.
      auto snapshot = waitForSnapshotAfter(lastSeen, 10000);
      lastSeen = snapshot->sequence;
      const WindowSnapshot& main = snapshot->windows.at(0);
      // Each step adds a child and then names the parent after the count.
      if (std::stoi(std::string(main.text.begin(), main.text.end())) != static_cast<int>(main.children.size())) ++torn;
    }
  });
  for (int step = 1; step <= steps; ++step) {
    // No message is pumped between adding the child and renaming the parent, so a snapshot can
    // only fall after both: at step 3 it has three children and the title "3".
    createWindow(u"child", WS_CHILD | WS_VISIBLE, parent, step);
    std::string count = std::to_string(step);
    SetWindowTextW(parent, std::u16string(count.begin(), count.end()).c_str());
    pumpWithoutWaiting();
  }
  // Set before the last snapshot is published. Set after it, the reader could take that snapshot,
  // find done still false and wait out its whole limit for another.
  done = true;
  SetWindowTextW(parent, u"41");  // wakes the reader with one last snapshot
  // Brings the count to 41 as well, so the reader's check also holds for the closing snapshot.
  createWindow(u"child", WS_CHILD | WS_VISIBLE, parent, steps + 1);
  pumpWithoutWaiting();
  screen.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(currentSnapshot()->windows.at(0).children.size(), std::size_t(steps + 1));
}

TEST_F(SnapshotPublisherTest, ListenersAreToldOfEachNewSnapshotBesideOtherIdleHooks) {
  int told = 0;
  int idles = 0;
  int listener = addSnapshotListener([&] { ++told; });
  int hook = addIdleHook([&](unsigned) { ++idles; });
  HWND window = createWindow(u"First");
  pumpWithoutWaiting();
  EXPECT_EQ(told, 1);
  pumpWithoutWaiting();
  EXPECT_EQ(told, 1) << "nothing new, nothing told";
  SetWindowTextW(window, u"Second");
  pumpWithoutWaiting();
  EXPECT_EQ(told, 2);
  EXPECT_GE(idles, 3) << "the other hook runs at every idle moment too";

  // Both callbacks refer to local counters and have to go before the test returns. The "Third"
  // step then shows that publishing carries on without a listener.
  removeSnapshotListener(listener);
  removeIdleHook(hook);
  SetWindowTextW(window, u"Third");
  pumpWithoutWaiting();
  EXPECT_EQ(told, 2);
  EXPECT_EQ(currentSnapshot()->windows.at(0).text, u"Third");
}

}  // namespace
