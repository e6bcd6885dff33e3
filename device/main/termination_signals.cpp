#include "device/main/termination_signals.h"

#include "device/session/program_requests.h"
#include "device/session/transcript.h"
#include "platform/base/thread_name.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// How often a kept request looks for the main window again.
constexpr int RETRY_MS = 5;

sigset_t shutdownSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  return signals;
}

// Without a watcher the signals must at least still end the process: unblocked
// in the calling thread, their default action ends it, without saving the lists.
void unblockForGood(const std::string& why) {
  writeError("cannot watch for SIGTERM, SIGINT and SIGHUP (" + why +
             "); they now end the program without saving the lists");
  TerminationSignals::unblockInThisThread();
}

}  // namespace

void TerminationSignals::blockInAllThreads() {
  sigset_t signals = shutdownSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void TerminationSignals::unblockInThisThread() {
  sigset_t signals = shutdownSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

TerminationSignals::TerminationSignals() {
  sigset_t signals = shutdownSignals();
  signals_ = signalfd(-1, &signals, SFD_CLOEXEC);
  stop_ = eventfd(0, EFD_CLOEXEC);
  if (signals_ < 0 || stop_ < 0) {
    unblockForGood(std::strerror(errno));
    return;
  }
  watcher_ = std::thread([this] { watch(); });
}

TerminationSignals::~TerminationSignals() {
  if (watcher_.joinable()) {
    std::uint64_t one = 1;
    (void)!write(stop_, &one, sizeof one);
    watcher_.join();
  }
  if (signals_ >= 0) close(signals_);
  if (stop_ >= 0) close(stop_);
}

// A request stays kept until the main window has taken it: while it waits, the
// watcher looks for the window every few milliseconds; otherwise it sleeps.
void TerminationSignals::watch() {
  nameThisThread("signals");
  bool kept = false;
  for (;;) {
    pollfd watched[] = {{signals_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (poll(watched, 2, kept ? RETRY_MS : -1) < 0) {
      if (errno == EINTR) continue;
      // This thread takes the signals from now on, and lives until told to stop,
      // since a signal blocked in every thread would never end the process.
      unblockForGood(std::strerror(errno));
      std::uint64_t stop = 0;
      while (read(stop_, &stop, sizeof stop) < 0 && errno == EINTR) {
      }
      return;
    }
    if (watched[1].revents) return;
    if (watched[0].revents & POLLIN) {
      signalfd_siginfo received{};
      if (read(signals_, &received, sizeof received) == sizeof received) kept = true;
    }
    if (kept && requestClose()) kept = false;
  }
}
