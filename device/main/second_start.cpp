/*
 * Polls for the running instance's window every 20 ms until it comes forward or the time is up.
 */
#include "device/main/second_start.h"

#include "app/win_main.h"
#include "platform/base/clock.h"

#include <thread>

bool handOverToRunningInstance(HINSTANCE resources, std::chrono::milliseconds search, Transcript& transcript) {
  auto deadline = std::chrono::steady_clock::now() + search;
  for (;;) {
    if (bringRunningInstanceForward(resources)) {
      transcript.write(timeGetTime(), "brought the running instance forward");
      return true;
    }
    // Tested after the attempt, so a search of 0 still looks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A search of 0 finding nothing is an ordinary first start, so it stays silent.
  if (search.count() > 0)
    transcript.write(timeGetTime(), "another instance holds the data folder; its window was not found");
  return false;
}
