#pragma once
// What every control keeps of how it is drawn: the font it was given and the
// colours its parent chose at the last paint.

#include "platform/base/types.h"
#include "platform/gdi/gdi_object.h"

#include <optional>

struct WindowSnapshot;

struct ControlLook {
  HFONT font = nullptr;
  std::optional<COLORREF> textColor;  // unknown until the first paint
  std::optional<COLORREF> backgroundColor;
};

// WM_SETFONT (redraws when lParam says so) and WM_GETFONT; nullopt for any other message.
std::optional<LRESULT> handleFontMessage(HWND control, ControlLook& look, UINT message, WPARAM wParam, LPARAM lParam);
// A paint pass that asks the parent for colours with `colourMessage` (one of
// WM_CTLCOLOR*), the paint DC in wParam and the control in lParam: the
// returned brush's colour becomes the background (without a brush, the DC's
// background colour) and the DC's text colour the text colour.
void paintAskingColours(HWND control, ControlLook& look, UINT colourMessage);
// The font (when it is a live one) and the colours.
void describeLook(const ControlLook& look, WindowSnapshot& snapshot);
