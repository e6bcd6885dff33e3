#pragma once
// The transcript's words: each event of a run as its line. Every text from
// outside (a caller's number, the bus's messages, a modem's path, a file
// name) is escaped (platform/screen/quoted_text.h), so no line can hold a line
// break or steer a terminal. The words, not the writing: transcript.h writes them.

#include "device/session/phone_event.h"
#include "platform/crt/file_problems.h"
#include "platform/shell/tray.h"

#include <cstdint>
#include <string>

// "ring 501234567", "answered", "key 0x70 down", "answer failed: MESSAGE", ...
std::string phoneEventLine(const PhoneEvent& event);
// "tray NIM_ADD icon 177"
std::string trayChangeLine(const TrayChange& change);
// e.g. "error: cannot save /d/x.txt: No space left on device"
std::string fileProblemLine(const crt::FileProblem& problem);
// A script's `shot FILE`: "shot FILE", or "shot FILE: ERROR".
std::string shotLine(const std::string& file, const std::string& error);
// A start that can't use the data folder: "cannot use the data folder DIR: REASON".
std::string dataFolderLine(const std::string& folder, const std::string& reason);
// Lines an output's queue had no room for while nobody read it:
// "warning: 12 lines dropped: the output was not read in time".
std::string droppedLinesLine(std::uint64_t count);
// The program ended with `exitCode`: "end 0".
std::string endLine(int exitCode);
