#include "platform/controls/control_look.h"

#include "platform/controls/control_classes.h"
#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/api.h"

#include <algorithm>
#include <cstdlib>

std::optional<LRESULT> handleFontMessage(HWND control, ControlLook& look, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      look.font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<WPARAM>(lParam))) InvalidateRect(control, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(look.font);
    default: return std::nullopt;
  }
}

void paintAskingColours(HWND control, ControlLook& look, UINT colourMessage) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  beginDeviceContext(dc);
  if (look.font) SelectObject(dc, look.font);
  LRESULT answer = 0;
  if (HWND parent = notifiedWindowOf(control))
    answer = SendMessageW(parent, colourMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  DeviceContext drawn = deviceContextOf(dc);
  auto brush = reinterpret_cast<HBRUSH>(answer);
  look.backgroundColor = brush != nullptr && isBrush(brush) ? brush->color : drawn.backgroundColor;
  look.textColor = drawn.textColor;
  endDeviceContext(dc);
  EndPaint(control, &paint);
}

void describeLook(const ControlLook& look, WindowSnapshot& snapshot) {
  if (isFont(look.font)) {
    const LOGFONTW& font = look.font->description;
    // A name that fills all LF_FACESIZE characters has no terminator, so the search is bounded by
    // the array.
    std::u16string face(font.lfFaceName, std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE, u'\0'));
    // lfHeight may be negative to mean character height; -12 and 12 are both reported as 12.
    snapshot.font = FontSnapshot{static_cast<int>(std::abs(font.lfHeight)), static_cast<int>(font.lfWeight), face};
  }
  snapshot.textColor = look.textColor;
  snapshot.backgroundColor = look.backgroundColor;
}
