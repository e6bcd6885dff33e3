#pragma once
// The process with the emulator window: Qt on the main thread, the program on
// its host's thread, the simulated phone on its own, and a script (when given)
// played on screen at its own pace on another; the window stays open after
// the script. Returns the program's exit code once the window is closed.

#include "device/session/transcript.h"

#include <string>

// `script`: a file descriptor to play, or -1 for none.
int runEmulator(int script, const std::string& dataFolder, Transcript& transcript);
