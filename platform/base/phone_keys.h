#pragma once
// The phone's keys, in one table: for each key its virtual-key code, the
// modifier held with it, the character it types, its name in a script
// (`key NAME`), the label of its button under the emulator's screen and the
// desktop keys that stand for it there. Letters and digits are keys of their
// own and are not listed; a key without a name is one only the keypad has.

#include "platform/base/types.h"

#include <span>
#include <string_view>

struct PhoneKey {
  UINT virtualKey = 0;
  UINT modifier = 0;        // VK_CONTROL or VK_SHIFT held around it; 0 for none
  WCHAR character = 0;      // what the key-down types, 0 for nothing
  std::string_view name;    // empty: no script names it
  std::string_view button;  // the device key's label; empty: no button
  // The desktop keys, blank-separated, as Qt writes them ("Return Enter"); empty: none.
  std::string_view desktopKeys;
};

std::span<const PhoneKey> phoneKeys();
// The key a script names so; nullptr for none.
const PhoneKey* phoneKeyNamed(std::string_view name);
// The key without a modifier that types `character`; nullptr for none.
const PhoneKey* phoneKeyTyping(WCHAR character);
// The character a key gives when no modifier is held (what TranslateMessage
// makes of a key-down nobody said the character of); 0 for a key without one.
WCHAR characterOfKey(UINT virtualKey);
