#include "device/headless/script_command.h"

#include <charconv>
#include <utility>

namespace {

std::string_view trim(std::string_view text) {
  const auto blank = " \t\r\n";
  auto first = text.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  // A non-blank character exists by now, so the second search can't fail. In "  a b " it finds 4
  // and `first` is 2, which leaves the 3 characters "a b".
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// The rest is trimmed, so "tap 10  20" gives "tap" and "10  20", which tap() splits again into
// "10" and "20".
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), trim(text.substr(end))};
}

ScriptLine command(ScriptCommand::Kind kind, std::string argument = {}, std::uint32_t waitMs = 0) {
  return {ScriptCommand{kind, std::move(argument), waitMs}, {}};
}

ScriptLine failure(std::string message) { return {std::nullopt, std::move(message)}; }

ScriptLine parseWait(std::string_view argument) {
  std::uint32_t ms = 0;
  auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), ms);
  if (argument.empty() || error != std::errc{} || end != argument.data() + argument.size())
    return failure("wait needs a number of milliseconds");
  return command(ScriptCommand::Kind::Wait, {}, ms);
}

}  // namespace

ScriptLine parseScriptLine(std::string_view line) {
  line = trim(line.substr(0, line.find('#')));
  if (line.empty()) return {};
  auto [word, argument] = splitWord(line);
  using Kind = ScriptCommand::Kind;
  if (word == "ring") return command(Kind::Ring, std::string(argument));
  if (word == "wait") return parseWait(argument);
  if (!argument.empty()) return failure(std::string(word) + " takes no argument");
  if (word == "answer") return command(Kind::Answer);
  if (word == "giveup") return command(Kind::GiveUp);
  if (word == "hangup") return command(Kind::HangUp);
  if (word == "exit") return command(Kind::Exit);
  if (word == "close") return command(Kind::Close);
  return failure("unknown command: " + std::string(word));
}
