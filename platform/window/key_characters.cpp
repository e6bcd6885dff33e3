/*
 * Maps a virtual key to its unshifted character from the code alone, without looking at the keys
 * held, so a letter key comes out in lower case.
 */
#include "platform/window/key_characters.h"

#include "platform/base/virtual_keys.h"

WCHAR characterOfKey(UINT virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<WCHAR>(virtualKey);
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<WCHAR>(virtualKey - 'A' + 'a');
  // The offset from VK_NUMPAD0 is the digit: VK_NUMPAD0 + 7 gives u'7'.
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<WCHAR>(u'0' + (virtualKey - VK_NUMPAD0));
  switch (virtualKey) {
    case VK_BACK: return 0x08;
    case VK_TAB: return u'\t';
    case VK_RETURN: return u'\r';
    case VK_ESCAPE: return 0x1B;
    case VK_SPACE: return u' ';
    case VK_MULTIPLY:
    case VK_TSTAR: return u'*';
    case VK_ADD: return u'+';
    case VK_TPOUND: return u'#';
    default: return 0;
  }
}
