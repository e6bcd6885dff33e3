#include "device/headless/key_strokes.h"

#include "platform/base/virtual_keys.h"
#include "platform/crt/utf8.h"
#include "platform/phone/keyboard.h"

namespace {

// The key that carries a character of no key of its own.
constexpr UINT VK_PACKET = 0xE7;

struct NamedKey {
  std::string_view name;
  UINT virtualKey;
  WCHAR character;
};

constexpr NamedKey namedKeys[] = {
    {"enter", VK_RETURN, u'\r'}, {"escape", VK_ESCAPE, 0x1B}, {"tab", VK_TAB, u'\t'},
    {"up", VK_UP, 0},            {"down", VK_DOWN, 0},        {"left", VK_LEFT, 0},
    {"right", VK_RIGHT, 0},      {"back", VK_BACK, 0x08},     {"space", VK_SPACE, u' '},
    {"star", VK_TSTAR, u'*'},     {"pound", VK_TPOUND, u'#'},   {"soft1", VK_TSOFT1, 0},
    {"soft2", VK_TSOFT2, 0},
};

// Letters and digits have keys of their own; the phone's keypad has * and #.
UINT keyTyping(char16_t character) {
  // 'b' gives 1 + 'A' = 'B', the same key as a capital B. No Shift stroke is added, so case
  // survives only in the stroke's character.
  if (character >= u'a' && character <= u'z') return character - u'a' + 'A';
  if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9')) return character;
  switch (character) {
    case u' ': return VK_SPACE;
    case u'*': return VK_TSTAR;
    case u'#': return VK_TPOUND;
    default: return VK_PACKET;
  }
}

std::vector<KeyStroke> pressed(UINT virtualKey, WCHAR character) {
  return {KeyStroke{true, virtualKey, character}, KeyStroke{false, virtualKey, 0}};
}

// Control held: the letter types its control character, as ctrl+a types 0x01.
std::vector<KeyStroke> withControl(char letter) {
  UINT key = static_cast<UINT>(letter - 'a' + 'A');
  return {KeyStroke{true, VK_CONTROL, 0}, KeyStroke{true, key, static_cast<WCHAR>(letter - 'a' + 1)},
          KeyStroke{false, key, 0}, KeyStroke{false, VK_CONTROL, 0}};
}

}  // namespace

std::optional<std::vector<KeyStroke>> keyStrokesNamed(std::string_view name) {
  for (const NamedKey& key : namedKeys)
    if (key.name == name) return pressed(key.virtualKey, key.character);
  if (name == "ctrl+a") return withControl('a');
  if (name == "ctrl+q") return withControl('q');
  std::u16string character = crt::fromUtf8(name);
  if (character.size() == 1) return keyStrokesTyping(character);
  return std::nullopt;
}

std::vector<KeyStroke> keyStrokesTyping(std::u16string_view text) {
  std::vector<KeyStroke> strokes;
  for (char16_t character : text) {
    // Each UTF-16 unit gets its own press, so a surrogate pair becomes two presses of VK_PACKET.
    auto both = pressed(keyTyping(character), character);
    strokes.insert(strokes.end(), both.begin(), both.end());
  }
  return strokes;
}
