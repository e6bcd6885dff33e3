#include "platform/window/key_characters.h"

namespace {

constexpr UINT keyBack = 0x08;
constexpr UINT keyTab = 0x09;
constexpr UINT keyReturn = 0x0D;
constexpr UINT keyEscape = 0x1B;
constexpr UINT keySpace = 0x20;
constexpr UINT keyNumpad0 = 0x60;
constexpr UINT keyNumpad9 = 0x69;
constexpr UINT keyMultiply = 0x6A;
constexpr UINT keyAdd = 0x6B;
constexpr UINT keyStar = 0x77;   // the phone's * key
constexpr UINT keyPound = 0x78;  // the phone's # key

}  // namespace

WCHAR characterOfKey(UINT virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<WCHAR>(virtualKey);
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<WCHAR>(virtualKey - 'A' + 'a');
  if (virtualKey >= keyNumpad0 && virtualKey <= keyNumpad9) return static_cast<WCHAR>(u'0' + (virtualKey - keyNumpad0));
  switch (virtualKey) {
    case keyBack: return 0x08;
    case keyTab: return u'\t';
    case keyReturn: return u'\r';
    case keyEscape: return 0x1B;
    case keySpace: return u' ';
    case keyMultiply:
    case keyStar: return u'*';
    case keyAdd: return u'+';
    case keyPound: return u'#';
    default: return 0;
  }
}
