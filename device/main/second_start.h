#pragma once
// A start that finds another instance: it shows and brings the running one forward
// and ends, having read and written nothing of the data folder.

#include "app/win_main.h"
#include "device/session/transcript.h"
#include "platform/base/types.h"

#include <chrono>

// Another process holds the data folder: that one may still be starting, so its
// window is looked for up to this long.
inline constexpr std::chrono::milliseconds runningInstanceSearch{2000};

// Looks for the running instance's window for up to `search` (0: once) and asks it to
// come forward when found; says in the transcript how it went: "brought forward" only
// when the running instance answered.
RunningInstance handOverToRunningInstance(HINSTANCE resources, std::chrono::milliseconds search,
                                          Transcript& transcript);

// The exit status of a start that went no further: INSTANCE_DID_NOT_ANSWER when the
// running instance was found silent, else 0.
int secondStartStatus(RunningInstance running);
