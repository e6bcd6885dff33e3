#pragma once
// How a run of the program went, and the process's exit status for it.

#include "device/script/script_runner.h"

struct RunResult {
  int exitCode = 0;           // the program's own
  bool refusedLines = false;  // script lines could not be understood, or were too long
  bool startFailed = false;   // the program did not start in time and was asked to close
  bool saveFailed = false;    // a list file could not be saved (told on standard error and in the transcript)
};

// What a run's script says of it; `runner` is null for a run without a script.
inline RunResult runResult(int exitCode, const ScriptRunner* runner) {
  return {exitCode, runner && runner->refusedLines(), runner && runner->startFailed()};
}

// The process's exit statuses besides the program's own (0).
inline constexpr int DATA_FOLDER_UNUSABLE = 1;
inline constexpr int COMMAND_LINE_REFUSED = 2;
inline constexpr int LINES_REFUSED = 3;
inline constexpr int SAVE_FAILED = 4;
inline constexpr int PROGRAM_DID_NOT_START = 5;
inline constexpr int INSTANCE_DID_NOT_ANSWER = 6;  // a second start's: see second_start.h

inline int exitStatus(const RunResult& result) {
  if (result.startFailed) return PROGRAM_DID_NOT_START;
  if (result.saveFailed) return SAVE_FAILED;
  if (result.refusedLines) return LINES_REFUSED;
  return result.exitCode;
}
