#include "device/session/key_strokes.h"

#include "platform/base/virtual_keys.h"
#include "platform/crt/utf8.h"
#include "platform/phone/keyboard.h"
#include "platform/window/input.h"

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
    {"soft2", VK_TSOFT2, 0},      {"talk", VK_TTALK, 0},        {"end", VK_TEND, 0},
};

// Letters and digits have keys of their own; the phone's keypad has * and #.
UINT keyTyping(char16_t character) {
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

// A key pressed while `modifier` is held.
std::vector<KeyStroke> held(UINT modifier, UINT virtualKey, WCHAR character) {
  return {KeyStroke{true, modifier, 0}, KeyStroke{true, virtualKey, character}, KeyStroke{false, virtualKey, 0},
          KeyStroke{false, modifier, 0}};
}

// Control held: the letter types its control character, as ctrl+a types 0x01.
std::vector<KeyStroke> withControl(char letter) {
  return held(VK_CONTROL, static_cast<UINT>(letter - 'a' + 'A'), static_cast<WCHAR>(letter - 'a' + 1));
}

}  // namespace

std::optional<std::vector<KeyStroke>> keyStrokesNamed(std::string_view name) {
  for (const NamedKey& key : namedKeys)
    if (key.name == name) return pressed(key.virtualKey, key.character);
  if (name == "ctrl+a") return withControl('a');
  if (name == "ctrl+q") return withControl('q');
  if (name == "shift+tab") return held(VK_SHIFT, VK_TAB, u'\t');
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
  for (char16_t character : text) {
    auto both = pressed(keyTyping(character), character);
    strokes.insert(strokes.end(), both.begin(), both.end());
  }
  return strokes;
}
