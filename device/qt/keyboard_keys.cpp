/*
 * Turns a desktop key press into the phone's key strokes. The phone's key table is asked first, so
 * a key listed there sends its named strokes even if it would also type a character; other keys go
 * by their text, unless Ctrl, Alt or Meta is held.
 */
#include "device/qt/keyboard_keys.h"

#include "platform/base/phone_keys.h"

#include <QKeySequence>
#include <QString>

namespace {

// Keypad keys and a held Shift (for Backtab) do not make another key.
Qt::KeyboardModifiers significant(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool standsFor(const PhoneKey& phoneKey, int key, Qt::KeyboardModifiers modifiers) {
  // Space-separated names in Qt's portable form: "F1 Ctrl+K" would match F1 alone or Ctrl+K.
  const QString desktopKeys =
      QString::fromLatin1(phoneKey.desktopKeys.data(), static_cast<qsizetype>(phoneKey.desktopKeys.size()));
  for (const QString& written : desktopKeys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QKeyCombination combination = QKeySequence::fromString(written, QKeySequence::PortableText)[0];
    if (combination.key() == key && significant(combination.keyboardModifiers()) == significant(modifiers)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<KeyStroke>> keyStrokesFor(const QKeyEvent& event) {
  for (const PhoneKey& key : phoneKeys())
    if (standsFor(key, event.key(), event.modifiers())) return keyStrokesNamed(key.name);
  if (significant(event.modifiers())) return std::nullopt;
  // Digits, letters and punctuation arrive as the characters they type.
  QString text = event.text();
  // Keys without text, such as Shift alone, and control characters end here.
  if (text.isEmpty() || !text.at(0).isPrint()) return std::nullopt;
  return keyStrokesTyping(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}
