// Script lines as the headless run reads them.

#include "device/script/script_command.h"
#include "platform/base/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

constexpr UINT keyPacket = 0xE7;

TEST(ScriptCommandTest, CommandsAndTheirArguments) {
  struct Row {
    const char* line;
    Kind kind;
    std::string argument;
    // Zero by default, so rows without coordinates also check that the parser leaves x and y at 0.
    int x = 0;
    int y = 0;
  };
  const Row rows[] = {
      {"ring 501234567", Kind::Ring, "501234567"},
      {"ring", Kind::Ring, ""},
      {"  tap 120 45  # the first line", Kind::Tap, "", 120, 45},
      {"type hello world", Kind::Type, "hello world"},
      {"rotate", Kind::Rotate, ""},
      {"screen", Kind::Screen, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ScriptLine parsed = parseScriptLine(row.line);
    // Leaves the test before the lines below dereference a missing command; rows after a failing
    // one are then not checked.
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->kind, row.kind);
    EXPECT_EQ(parsed.command->argument, row.argument);
    EXPECT_EQ(parsed.command->x, row.x);
    EXPECT_EQ(parsed.command->y, row.y);
  }
}

// A bad line must give no command and exactly this error text. For tap, a missing, a non-numeric
// and a surplus argument share one message.
TEST(ScriptCommandTest, BadLinesSayWhatIsWrong) {
  const std::pair<const char*, const char*> rows[] = {
      {"tap 10", "tap needs X and Y"},
      {"tap 10 x", "tap needs X and Y"},
      {"tap 10 20 30", "tap needs X and Y"},
      {"key", "key needs a key name"},
      {"key home", "unknown key: home"},
      {"key ab", "unknown key: ab"},
      {"type", "type needs text"},
      {"screen now", "screen takes no argument"},
      {"rotate 90", "rotate takes no argument"},
      {"shot", "shot needs a file name"},
      {"jump", "unknown command: jump"},
  };
  for (const auto& [line, error] : rows) {
    SCOPED_TRACE(line);
    ScriptLine parsed = parseScriptLine(line);
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, error);
  }
}

// A press followed by its release. Only the press carries the character: pressed('A', u'a') is
// {true, 'A', u'a'}, then {false, 'A', 0}.
std::vector<KeyStroke> pressed(UINT key, WCHAR character) { return {{true, key, character}, {false, key, 0}}; }

// Strokes are compared in order. A modifier goes down before its key and up after it, and ctrl
// turns a letter into its control character: Q is the 17th letter, so ctrl+q carries 0x11. Shift
// leaves the tab character as it is.
TEST(ScriptCommandTest, KeysBecomeTheirRawEvents) {
  const std::pair<const char*, std::vector<KeyStroke>> rows[] = {
      {"key enter", pressed(VK_RETURN, u'\r')},
      {"key escape", pressed(VK_ESCAPE, 0x1B)},
      {"key back", pressed(VK_BACK, 0x08)},
      {"key up", pressed(VK_UP, 0)},
      {"key soft1", pressed(0x70, 0)},
      {"key soft2", pressed(0x71, 0)},
      {"key a", pressed('A', u'a')},
      {"key 7", pressed('7', u'7')},
      {"key pound", pressed(0x78, u'#')},
      {"key \xC3\xA9", pressed(keyPacket, u'\u00E9')},
      {"key ctrl+q", {{true, VK_CONTROL, 0}, {true, 'Q', 0x11}, {false, 'Q', 0}, {false, VK_CONTROL, 0}}},
      {"key shift+tab", {{true, VK_SHIFT, 0}, {true, VK_TAB, u'\t'}, {false, VK_TAB, 0}, {false, VK_SHIFT, 0}}},
      {"key talk", pressed(0x72, 0)},
      {"key end", pressed(0x73, 0)},
  };
  for (const auto& [line, strokes] : rows) {
    SCOPED_TRACE(line);
    ScriptLine parsed = parseScriptLine(line);
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->kind, Kind::Key);
    EXPECT_EQ(parsed.command->keys, strokes);
  }
}

// Five characters give ten strokes, the space inside the text included. Upper case shows only in
// the character: 'A' and 'b' are both sent under their capital letter's key, with no shift stroke
// around the 'A'.
TEST(ScriptCommandTest, TypingPressesAKeyPerCharacter) {
  ScriptLine parsed = parseScriptLine("type Ab 1*");
  ASSERT_TRUE(parsed.command);
  std::vector<KeyStroke> expected;
  for (auto keys :
       {pressed('A', u'A'), pressed('B', u'b'), pressed(VK_SPACE, u' '), pressed('1', u'1'), pressed(0x77, u'*')})
    expected.insert(expected.end(), keys.begin(), keys.end());
  EXPECT_EQ(parsed.command->keys, expected);
  // Bytes that are no UTF-8 still type something rather than vanish.
  EXPECT_EQ(parseScriptLine("type \xFF").command->keys, pressed(keyPacket, 0xFFFD));
}

}  // namespace
