/*
 * Answers lookups by name, typed character or virtual key from one constant table, searched from
 * the top, so the first matching row wins and row order matters. Returned pointers lead into that
 * table and stay valid for the whole run. Lookups by character or virtual key pass over rows with
 * a modifier.
 */
#include "platform/base/phone_keys.h"

#include "platform/base/virtual_keys.h"

namespace {

// F1 to F4 are the left and right soft keys, Talk and End.
constexpr PhoneKey table[] = {
    {VK_RETURN, 0, u'\r', "enter", "", "Return Enter"},
    {VK_ESCAPE, 0, 0x1B, "escape", "", "Esc"},
    {VK_TAB, 0, u'\t', "tab", "", "Tab"},
    {VK_TAB, VK_SHIFT, u'\t', "shift+tab", "", "Backtab"},
    {VK_UP, 0, 0, "up", "", "Up"},
    {VK_DOWN, 0, 0, "down", "", "Down"},
    {VK_LEFT, 0, 0, "left", "", "Left"},
    {VK_RIGHT, 0, 0, "right", "", "Right"},
    {VK_BACK, 0, 0x08, "back", "", "Backspace"},
    {VK_SPACE, 0, u' ', "space", "", "Space"},
    {VK_TSTAR, 0, u'*', "star", "", ""},
    {VK_TPOUND, 0, u'#', "pound", "", ""},
    {'A', VK_CONTROL, 0x01, "ctrl+a", "", "Ctrl+A"},
    {'Q', VK_CONTROL, 0x11, "ctrl+q", "", "Ctrl+Q"},
    {VK_F1, 0, 0, "soft1", "Left soft", "F1"},
    {VK_F2, 0, 0, "soft2", "Right soft", "F2"},
    {VK_F3, 0, 0, "talk", "Talk", "F3"},
    {VK_F4, 0, 0, "end", "End", "F4"},
    {VK_MULTIPLY, 0, u'*', "", "", ""},
    {VK_ADD, 0, u'+', "", "", ""},
};

}  // namespace

std::span<const PhoneKey> phoneKeys() { return table; }

const PhoneKey* phoneKeyNamed(std::string_view name) {
  // Rows without a name would otherwise match an empty one.
  if (name.empty()) return nullptr;
  for (const PhoneKey& key : table)
    if (key.name == name) return &key;
  return nullptr;
}

const PhoneKey* phoneKeyTyping(WCHAR character) {
  // 0 marks a key that types nothing; searching for it would return the "up" row.
  if (character == 0) return nullptr;
  // For '*' this gives VK_TSTAR, whose row stands before VK_MULTIPLY.
  for (const PhoneKey& key : table)
    if (key.modifier == 0 && key.character == character) return &key;
  return nullptr;
}

WCHAR characterOfKey(UINT virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<WCHAR>(virtualKey);
  // Letter keys have the codes of capitals but type small letters without a modifier: 'Q' gives
  // 'q'.
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<WCHAR>(virtualKey - 'A' + 'a');
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<WCHAR>(u'0' + (virtualKey - VK_NUMPAD0));
  for (const PhoneKey& key : table)
    if (key.modifier == 0 && key.virtualKey == virtualKey) return key.character;
  return 0;
}
