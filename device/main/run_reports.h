#pragma once
// What the run time could not do with a file (a save that failed, a list file
// refused, a contacts file cut short), told to the user while the record lives: a
// line on standard error and the same line in the transcript, the phone's event
// log. The program itself reports nothing.

#include "device/session/transcript.h"
#include "platform/crt/file_problems.h"

#include <atomic>

class RunReports {
public:
  explicit RunReports(Transcript& transcript);
  ~RunReports();
  RunReports(const RunReports&) = delete;
  RunReports& operator=(const RunReports&) = delete;

  // A list file could not be saved (and was told so).
  bool saveFailed() const { return saveFailed_; }

private:
  std::atomic<bool> saveFailed_{false};
};
