/*
 * Turns one line of script text into a command, an error message, or neither for a blank line. The
 * first word is looked up in a table whose row gives the kind and the function that parses the
 * rest. That function is handed its own row, so one parser serves several words and still reports
 * the right one. The result owns its text, so the caller may reuse the line's buffer at once.
 */
#include "device/script/script_command.h"

#include "device/session/key_strokes.h"
#include "platform/crt/utf8.h"
#include "platform/screen/quoted_text.h"

#include <charconv>
#include <utility>

namespace {

using Kind = ScriptCommand::Kind;

std::string_view trim(std::string_view text) {
  const auto blank = " \t\r\n";
  auto first = text.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  // The last non-blank surely exists here, since a first one was found. The carriage return counts
  // as blank, so lines ending in CR LF parse alike.
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// Expects trimmed text, as a leading blank would give an empty word. Blanks inside the rest are
// kept, which `type` and `pick` depend on.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), trim(text.substr(end))};
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" stops at the x and is refused, as are a leading plus
  // sign, a value out of range, and a minus sign for an unsigned field.
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

ScriptLine failure(std::string message) { return {std::nullopt, std::move(message)}; }

// Declared ahead because Parser takes the struct that itself holds a Parser.
struct CommandSyntax;
using Parser = ScriptLine (*)(const CommandSyntax& syntax, std::string_view argument);

struct CommandSyntax {
  std::string_view word;
  Kind kind;
  Parser parse;
};

ScriptLine plain(const CommandSyntax& syntax, std::string_view argument) {
  if (!argument.empty()) return failure(std::string(syntax.word) + " takes no argument");
  return {ScriptCommand{syntax.kind}, {}};
}

// No number is valid too and means a withheld caller, so nothing is refused here.
ScriptLine ring(const CommandSyntax& syntax, std::string_view number) {
  return {ScriptCommand{syntax.kind, std::string(number)}, {}};
}

ScriptLine wait(const CommandSyntax& syntax, std::string_view argument) {
  ScriptCommand command{syntax.kind};
  if (!parseNumber(argument, command.waitMs)) return failure("wait needs a number of milliseconds");
  return {command, {}};
}

ScriptLine tap(const CommandSyntax& syntax, std::string_view argument) {
  // With "10 20 30" the second part is "20 30", which parseNumber refuses at the blank, so extra
  // arguments are an error.
  auto [x, y] = splitWord(argument);
  ScriptCommand command{syntax.kind};
  if (!parseNumber(x, command.x) || !parseNumber(y, command.y)) return failure("tap needs X and Y");
  return {command, {}};
}

ScriptLine key(const CommandSyntax& syntax, std::string_view name) {
  if (name.empty()) return failure("key needs a key name");
  // Looked up while parsing, so that an unknown name is refused with its line and playing only has
  // to queue the strokes.
  auto strokes = keyStrokesNamed(name);
  if (!strokes) return failure("unknown key: " + escapedUtf8(name));
  ScriptCommand command{syntax.kind};
  command.keys = std::move(*strokes);
  return {command, {}};
}

ScriptLine type(const CommandSyntax& syntax, std::string_view text) {
  if (text.empty()) return failure("type needs text");
  ScriptCommand command{syntax.kind, std::string(text)};
  command.keys = keyStrokesTyping(crt::fromUtf8(text));
  return {command, {}};
}

ScriptLine menu(const CommandSyntax& syntax, std::string_view argument) {
  ScriptCommand command{syntax.kind};
  if (!parseNumber(argument, command.menuId)) return failure("menu needs a command number");
  return {command, {}};
}

ScriptLine pick(const CommandSyntax& syntax, std::string_view text) {
  if (text.empty()) return failure("pick needs the beginning of an item");
  return {ScriptCommand{syntax.kind, std::string(text)}, {}};
}

ScriptLine shot(const CommandSyntax& syntax, std::string_view file) {
  if (file.empty()) return failure("shot needs a file name");
  return {ScriptCommand{syntax.kind, std::string(file)}, {}};
}

// Words match exactly, case included. A new command needs a row here and a case in
// ScriptRunner::perform.
constexpr CommandSyntax commands[] = {
    {"ring", Kind::Ring, ring},      {"answer", Kind::Answer, plain}, {"giveup", Kind::GiveUp, plain},
    {"hangup", Kind::HangUp, plain}, {"wait", Kind::Wait, wait},      {"exit", Kind::Exit, plain},
    {"close", Kind::Close, plain},   {"tap", Kind::Tap, tap},         {"key", Kind::Key, key},
    {"type", Kind::Type, type},      {"rotate", Kind::Rotate, plain}, {"screen", Kind::Screen, plain},
    {"menu", Kind::Menu, menu},      {"tray", Kind::Tray, plain},     {"yes", Kind::Yes, plain},
    {"no", Kind::No, plain},         {"pick", Kind::Pick, pick},      {"shot", Kind::Shot, shot},
};

}  // namespace

ScriptLine parseScriptLine(std::string_view line) {
  // The comment goes before the trim, so "wait 50 # pause" leaves "wait 50". Without a # the find
  // gives npos and the whole line stays.
  line = trim(line.substr(0, line.find('#')));
  if (line.empty()) return {};
  auto [word, argument] = splitWord(line);
  for (const CommandSyntax& syntax : commands)
    if (syntax.word == word) return syntax.parse(syntax, argument);
  return failure("unknown command: " + escapedUtf8(word));
}
