#pragma once
// SIGTERM, SIGINT and SIGHUP reach the program as a close request to its main
// window, so a shutdown of the phone saves the lists as a normal end does. A
// request that comes before the main window exists (while the lists load, say)
// is kept and delivered once it does. Every other signal keeps its disposition.

#include <thread>

class TerminationSignals {
public:
  // Call before any other thread starts, so that every thread blocks the three
  // signals and only the watcher receives them.
  static void blockInAllThreads();
  // Undoes that for the calling thread: from then on the signals end the process
  // at once, without saving. For after the run, while its last lines may wait on
  // an output nobody reads.
  static void unblockInThisThread();

  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
  void watch();

  int signals_ = -1;  // the three signals, read as a descriptor
  int stop_ = -1;     // written once to end the watcher: no other process can reach it
  std::thread watcher_;
};
