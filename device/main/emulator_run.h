#pragma once
// The process with the emulator window: Qt on the main thread, the program on
// its host's thread, the simulated phone on its own, and a script (when given)
// played on screen at its own pace on another; the window stays open after
// the script. Returns how the run went once the window is closed.

#include "device/main/run_result.h"
#include "device/session/transcript.h"

#include <string>

// `script`: a file descriptor to play, or -1 for none.
RunResult runEmulator(int script, const std::string& dataFolder, Transcript& transcript);
