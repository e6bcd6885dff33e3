/*
 * Asks a running instance to come forward, retrying until one is found or the search time is up,
 * and turns the outcome into an exit status.
 */
#include "device/main/second_start.h"

#include "device/main/run_result.h"
#include "platform/base/clock.h"

#include <thread>

RunningInstance handOverToRunningInstance(HINSTANCE resources, std::chrono::milliseconds search,
                                          Transcript& transcript) {
  auto deadline = std::chrono::steady_clock::now() + search;
  for (;;) {
    switch (RunningInstance found = bringRunningInstanceForward(resources)) {
      case RunningInstance::broughtForward:
        transcript.write(timeGetTime(), "brought the running instance forward");
        return found;
      case RunningInstance::silent:
        transcript.write(timeGetTime(), "the running instance did not answer");
        return found;
      case RunningInstance::none: break;
    }
    // Tested after the look, so a search of 0 still looks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // With a search of 0, finding no instance is the ordinary first start and goes unmentioned.
  if (search.count() > 0)
    transcript.write(timeGetTime(), "another instance holds the data folder; its window was not found");
  return RunningInstance::none;
}

int secondStartStatus(RunningInstance running) {
  // `none` gives 0 too, even after a full search.
  return running == RunningInstance::silent ? INSTANCE_DID_NOT_ANSWER : 0;
}
