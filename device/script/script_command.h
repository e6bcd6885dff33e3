#pragma once
// One line of a headless run's script, parsed. One command a line; `#` starts
// a comment anywhere on it (so the # key is `key pound`).
//
//   ring [NUMBER]   a call rings in from NUMBER, or withheld
//   answer          the user answers the ringing call by hand
//   giveup          the ringing caller gives up
//   hangup          the call in progress ends
//   wait MS         MS milliseconds pass
//   exit            the user chooses Exit and confirms it
//   close           a close request from outside, as on shutdown
//   tap X Y         the pointer goes down and up at (X, Y) on the screen
//   key NAME        enter, escape, tab, shift+tab, up, down, left, right, back,
//                   space, star, pound, ctrl+a, ctrl+q, soft1, soft2, talk, end,
//                   or one character
//   type TEXT       each character of TEXT (blanks inside it too) typed into
//                   the focused control: its key down with the character, then up
//   rotate          the screen turns between portrait and landscape
//   shot FILE       a picture into FILE (PNG), once settled as for `screen`:
//                   headless, the phone's screen as the emulator draws it; in
//                   the emulator, its whole window
//   screen          prints the screen: once the phone has settled and the program
//                   has taken everything queued before and gone idle (at most
//                   2 s; past that the program is busy, and the last snapshot is
//                   printed after a line saying so)
//   menu ID         the user opens Options from the menu bar and picks the item
//                   with command ID, opening submenus on the way, by taps
//   tray            a tap on the program's tray icon
//   yes, no         a tap on that button of the open message box
//   pick TEXT       the drop-down list of the focused combo box (else the
//                   foreground dialog's) opens, the first item that starts with
//                   TEXT is tapped, and the list closes

#include "device/session/key_strokes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptCommand {
  enum class Kind {
    Ring,
    Answer,
    GiveUp,
    HangUp,
    Wait,
    Exit,
    Close,
    Tap,
    Key,
    Type,
    Rotate,
    Screen,
    Shot,
    Menu,
    Tray,
    Yes,
    No,
    Pick
  };
  Kind kind = Kind::Ring;
  std::string argument{};    // Ring: the caller's number, empty when withheld; Pick: the item's beginning;
                             // Shot: the file
  std::uint32_t waitMs = 0;  // Wait
  int x = 0;                 // Tap: the screen position
  int y = 0;
  std::vector<KeyStroke> keys{};  // Key and Type: the raw key events, in order
  std::uint32_t menuId = 0;       // Menu
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines
  std::string error;                     // set when the line can't be understood
};

ScriptLine parseScriptLine(std::string_view line);
