#pragma once
// One line of a headless run's script, parsed.

#include "device/headless/key_stroke.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptCommand {
  enum class Kind { Ring, Answer, GiveUp, HangUp, Wait, Exit, Close, Tap, Key, Type, Rotate, Screen };
  Kind kind = Kind::Ring;
  std::string argument{};      // Ring: the caller's number, empty when withheld
  std::uint32_t waitMs = 0;    // Wait
  int x = 0;                   // Tap: the screen position
  int y = 0;
  std::vector<KeyStroke> keys{};  // Key and Type: the raw key events, in order
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines
  std::string error;                     // set when the line can't be understood
};

ScriptLine parseScriptLine(std::string_view line);
