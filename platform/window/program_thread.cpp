/*
 * Keeps one atomic thread id, so it can be recorded, cleared and checked from different threads
 * without a lock.
 */
#include "platform/window/program_thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A default id stands for "no thread recorded".
std::atomic<std::thread::id> recorded{};

}  // namespace

void becomeProgramThread() { recorded = std::this_thread::get_id(); }

void forgetProgramThread() { recorded = std::thread::id{}; }

bool onProgramThread() {
  // One load into a local, so both comparisons judge the same value even if another thread changes
  // the record in between.
  std::thread::id program = recorded;
  return program == std::thread::id{} || program == std::this_thread::get_id();
}

void failOffProgramThread(const char* entryPoint) {
  std::fprintf(stderr, "tervalo: %s called off the program's thread\n", entryPoint);
  std::abort();
}
