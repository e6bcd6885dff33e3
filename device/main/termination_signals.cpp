#include "device/main/termination_signals.h"

#include "device/headless/program_requests.h"

#include <csignal>

namespace {

// SIGUSR1 is the watcher's own: it tells it to stop.
sigset_t watchedSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

void TerminationSignals::blockInAllThreads() {
  sigset_t signals = watchedSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

TerminationSignals::TerminationSignals() : watcher_([this] { watch(); }) {}

TerminationSignals::~TerminationSignals() {
  pthread_kill(watcher_.native_handle(), SIGUSR1);
  watcher_.join();
}

void TerminationSignals::watch() {
  sigset_t signals = watchedSignals();
  for (;;) {
    int received = 0;
    if (sigwait(&signals, &received) != 0 || received == SIGUSR1) return;
    requestClose();
  }
}
