#pragma once
// SIGTERM, SIGINT and SIGHUP reach the program as a close request to its main
// window, so a shutdown of the phone saves the lists as a normal end does.

#include <pthread.h>

#include <thread>

class TerminationSignals {
public:
  // Call before any other thread starts, so that every thread blocks the signals
  // and only the watcher receives them.
  static void blockInAllThreads();

  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
  void watch();
  std::thread watcher_;
};
