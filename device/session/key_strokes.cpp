#include "device/session/key_strokes.h"

#include "platform/base/phone_keys.h"
#include "platform/crt/utf8.h"
#include "platform/window/input.h"

namespace {

// The key that carries a character of no key of its own.
constexpr UINT VK_PACKET = 0xE7;

// Letters and digits have keys of their own, and so have the printable
// characters of the phone's key table (the blank, * and #).
UINT keyTyping(char16_t character) {
  if (character >= u'a' && character <= u'z') return character - u'a' + 'A';
  if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9')) return character;
  const PhoneKey* key = character >= u' ' ? phoneKeyTyping(character) : nullptr;
  return key ? key->virtualKey : VK_PACKET;
}

void press(std::vector<KeyStroke>& strokes, UINT virtualKey, WCHAR character) {
  strokes.push_back(KeyStroke{true, virtualKey, character});
  strokes.push_back(KeyStroke{false, virtualKey, 0});
}

// The key pressed, inside its modifier's press when it has one.
std::vector<KeyStroke> strokesOf(const PhoneKey& key) {
  std::vector<KeyStroke> strokes;
  if (key.modifier) strokes.push_back(KeyStroke{true, key.modifier, 0});
  press(strokes, key.virtualKey, key.character);
  if (key.modifier) strokes.push_back(KeyStroke{false, key.modifier, 0});
  return strokes;
}

}  // namespace

std::optional<std::vector<KeyStroke>> keyStrokesNamed(std::string_view name) {
  if (const PhoneKey* key = phoneKeyNamed(name)) return strokesOf(*key);
  std::u16string character = crt::fromUtf8(name);
  if (character.size() == 1) return keyStrokesTyping(character);
  return std::nullopt;
}

void queueKeyStrokes(const std::vector<KeyStroke>& strokes) {
  for (const KeyStroke& stroke : strokes)
    if (stroke.down)
      queueKeyDown(stroke.virtualKey, stroke.character);
    else
      queueKeyUp(stroke.virtualKey);
}

std::vector<KeyStroke> keyStrokesTyping(std::u16string_view text) {
  std::vector<KeyStroke> strokes;
  for (char16_t character : text) press(strokes, keyTyping(character), character);
  return strokes;
}
