#pragma once
// One line of a headless run's script, parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ScriptCommand {
  enum class Kind { Ring, Answer, GiveUp, HangUp, Wait, Exit, Close };
  Kind kind;
  std::string argument;        // Ring: the caller's number, empty when withheld
  std::uint32_t waitMs = 0;    // Wait
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines
  std::string error;                     // set when the line can't be understood
};

ScriptLine parseScriptLine(std::string_view line);
