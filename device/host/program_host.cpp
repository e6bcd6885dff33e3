#include "device/host/program_host.h"

#include "app/state/app_state.h"
#include "app/win_main.h"
#include "platform/base/thread_name.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/window/program_thread.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"

int runTervalo() {
  HINSTANCE instance = loadEmbeddedResources();
  // A run before this one ended as a process does: what it left goes first.
  forgetProgram(instance);
  int exitCode = 0;
  {
    // The record lives exactly as long as the program runs.
    AppState state;
    app = &state;
    exitCode = WinMain(instance, nullptr, nullptr, SW_SHOW);
  }
  app = nullptr;
  return exitCode;
}

ProgramHost::ProgramHost(EndListener ended, Program program)
    : thread_([this, program = std::move(program), ended = std::move(ended)] { run(program, ended); }) {}

ProgramHost::~ProgramHost() { wait(); }

int ProgramHost::wait() {
  // A second call finds nothing to join and returns the stored code.
  if (thread_.joinable()) thread_.join();
  return exitCode_;
}

void ProgramHost::run(const Program& program, const EndListener& ended) {
  nameThisThread("program");
  becomeProgramThread();
  startPublishingSnapshots();
  exitCode_ = program();
  stopPublishingSnapshots();
  forgetProgramThread();
  if (ended) ended(exitCode_);
}
