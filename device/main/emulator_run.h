#pragma once
// The process with the emulator window: Qt on the main thread, the program on
// its host's thread, the simulated phone on its own, and a script (when given)
// played on screen at its own pace on another; the window stays open after
// the script, and after the program's end, whose home screen starts it again.
// Returns how the run went once the window is closed.

#include "device/main/run_result.h"
#include "device/session/transcript.h"
#include "platform/crt/data_folder_lock.h"

#include <optional>
#include <string>

// `script`: a file descriptor to play, or -1 for none. `lock` holds the data
// folder for the first run; each run lets it go as soon as the program has
// ended and takes it again to start once more.
RunResult runEmulator(int script, const std::string& dataFolder, std::optional<crt::DataFolderLock>& lock,
                      Transcript& transcript);
