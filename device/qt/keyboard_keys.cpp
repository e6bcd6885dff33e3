#include "device/qt/keyboard_keys.h"

#include "device/session/key_strokes.h"

namespace {

struct KeyName {
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// F1 and F2 stand for the soft keys, F3 and F4 for Talk and End.
const KeyName keyNames[] = {
    {Qt::Key_Return, Qt::NoModifier, "enter"},   {Qt::Key_Enter, Qt::KeypadModifier, "enter"},
    {Qt::Key_Escape, Qt::NoModifier, "escape"},  {Qt::Key_Tab, Qt::NoModifier, "tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "shift+tab"}, {Qt::Key_Up, Qt::NoModifier, "up"},
    {Qt::Key_Down, Qt::NoModifier, "down"},      {Qt::Key_Left, Qt::NoModifier, "left"},
    {Qt::Key_Right, Qt::NoModifier, "right"},    {Qt::Key_Backspace, Qt::NoModifier, "back"},
    {Qt::Key_Space, Qt::NoModifier, "space"},    {Qt::Key_F1, Qt::NoModifier, "soft1"},
    {Qt::Key_F2, Qt::NoModifier, "soft2"},       {Qt::Key_F3, Qt::NoModifier, "talk"},
    {Qt::Key_F4, Qt::NoModifier, "end"},         {Qt::Key_A, Qt::ControlModifier, "ctrl+a"},
    {Qt::Key_Q, Qt::ControlModifier, "ctrl+q"},
};

// Keypad keys and a held Shift (for Backtab) do not make another key.
Qt::KeyboardModifiers significant(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

const char* keyNameFor(int key, Qt::KeyboardModifiers modifiers) {
  for (const KeyName& named : keyNames)
    if (named.key == key && significant(named.modifiers) == significant(modifiers)) return named.name;
  return nullptr;
}

std::optional<std::vector<KeyStroke>> keyStrokesFor(const QKeyEvent& event) {
  if (const char* name = keyNameFor(event.key(), event.modifiers())) return keyStrokesNamed(name);
  if (significant(event.modifiers())) return std::nullopt;
  // Digits, letters and punctuation arrive as the characters they type.
  QString text = event.text();
  if (text.isEmpty() || !text.at(0).isPrint()) return std::nullopt;
  return keyStrokesTyping(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}
