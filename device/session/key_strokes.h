#pragma once
// The key events behind the script's `key NAME` and `type TEXT`.

#include "platform/base/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One raw key event a script line sends to the program.
struct KeyStroke {
  bool down = true;
  UINT virtualKey = 0;
  WCHAR character = 0;  // what a key-down types, 0 for nothing
  bool operator==(const KeyStroke&) const = default;
};

// A name of the phone's key table (platform/base/phone_keys.h: enter, escape,
// tab, shift+tab, up, down, left, right, back, space, star, pound, ctrl+a,
// ctrl+q, soft1, soft2, talk, end), or a single character; nullopt for any other.
std::optional<std::vector<KeyStroke>> keyStrokesNamed(std::string_view name);
// Each character's key down, carrying the character, then its key up.
std::vector<KeyStroke> keyStrokesTyping(std::u16string_view text);
// Any thread: the strokes into the program's queue as the device's raw key events.
void queueKeyStrokes(const std::vector<KeyStroke>& strokes);
