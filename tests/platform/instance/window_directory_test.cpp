// FindWindowW over our own windows, from the program's thread and from others.

#include "shared_folder.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace {

using WindowDirectoryTest = SharedWindowTest;

// Walks one set of windows through changes of order, title and existence, and repeats the lookup
// after each. Later steps rely on earlier ones: upper keeps the title "Renamed" to the end.
TEST_F(WindowDirectoryTest, FindsByClassAndTitleTopmostFirst) {
  HWND lower = createWindow(platformClass, u"Main");
  HWND upper = createWindow(platformClass, u"Main");
  HWND other = createWindow(programClass, u"Other");
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), upper);
  EXPECT_EQ(FindWindowW(u"PLATFORMWINDOW", u"Main"), upper) << "class names ignore case";
  EXPECT_EQ(FindWindowW(platformClass, u"main"), nullptr) << "titles do not";
  // A null title matches any title, and a null class any class.
  EXPECT_EQ(FindWindowW(programClass, nullptr), other);
  EXPECT_EQ(FindWindowW(nullptr, u"Other"), other);

  SetWindowPos(upper, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), lower);
  SetForegroundWindow(upper);
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), upper);

  SetWindowTextW(upper, u"Renamed");
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), lower);
  EXPECT_EQ(FindWindowW(platformClass, u"Renamed"), upper);

  HWND topmost = CreateWindowExW(WS_EX_TOPMOST, platformClass, u"Main", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
  HWND newer = createWindow(platformClass, u"Main");
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), topmost) << "a new window stays below a topmost one";
  DestroyWindow(topmost);
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), newer);
  DestroyWindow(newer);

  DestroyWindow(lower);
  EXPECT_EQ(FindWindowW(platformClass, u"Main"), nullptr);
  HWND child = CreateWindowExW(0, platformClass, u"Child", WS_CHILD, 0, 0, 1, 1, upper, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  // The child now shares class and title with upper, its parent, and the lookup must still pass
  // over it.
  SetWindowTextW(child, u"Renamed");
  EXPECT_EQ(FindWindowW(nullptr, u"Child"), nullptr) << "top-level windows only";
  EXPECT_EQ(FindWindowW(platformClass, u"Renamed"), upper);
}

// Other threads look the window up and post to it while the program's thread
// creates, renames and destroys windows of the same class and title.
TEST_F(WindowDirectoryTest, LookupsFromOtherThreadsSeeOnlyRealWindows) {
  constexpr int LOOKERS = 4, LOOKUPS = 20000;
  std::mutex mutex;
  std::set<HWND> created;
  std::atomic<int> finished{0};
  std::atomic<int> strays{0};
  std::vector<std::thread> lookers;
  lookers.reserve(LOOKERS);
  for (int i = 0; i < LOOKERS; ++i)
    lookers.emplace_back([&] {
      for (int lookup = 0; lookup < LOOKUPS; ++lookup) {
        HWND found = FindWindowW(platformClass, u"Main");
        if (!found) continue;
        // The window may have been destroyed since the lookup, so the result is ignored; the call
        // itself is what is tried here.
        PostMessageW(found, WM_USER, 0, 0);
        std::lock_guard lock(mutex);
        if (!created.contains(found)) ++strays;
      }
      ++finished;
    });
  // Runs for as long as the lookers need for their 4 x 20000 lookups, so the windows keep changing
  // under them to the end.
  for (int round = 0; finished < LOOKERS; ++round) {
    HWND window;
    {
      // A looker can find the window before its handle is recorded. Creating and inserting under
      // one lock makes that looker wait before it checks. Handles are never taken out again, so
      // one found just before its window was destroyed still counts as real.
      std::lock_guard lock(mutex);
      window = CreateWindowExW(0, platformClass, u"Main", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
      created.insert(window);
    }
    // Odd rounds keep the title that is looked for; even rounds take it away while the window
    // still exists.
    SetWindowTextW(window, round % 2 ? u"Main" : u"Elsewhere");
    SetForegroundWindow(window);
    DestroyWindow(window);
  }
  for (auto& looker : lookers) looker.join();
  EXPECT_EQ(strays, 0);
  EXPECT_EQ(FindWindowW(platformClass, nullptr), nullptr);
}

}  // namespace
