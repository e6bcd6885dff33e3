#pragma once
// One button of a menu bar resource, its fields as stored (16-bit words).

#include "platform/base/types.h"

inline constexpr WORD I_IMAGENONE = 0xFFFE;  // -2: no image
inline constexpr WORD TBSTATE_ENABLED = 0x0004;
inline constexpr WORD TBSTYLE_DROPDOWN = 0x0008;
inline constexpr WORD TBSTYLE_AUTOSIZE = 0x0010;
inline constexpr WORD NOMENU = 0xFFFF;  // the button opens no popup

struct MenuBarButton {
  WORD image = I_IMAGENONE;
  WORD command = 0;
  WORD state = 0;
  WORD style = 0;
  WORD labelId = 0;  // string table entry of the label
  WORD reserved = 0;
  WORD submenu = NOMENU;  // index of the popup it opens in the bar's menu

  bool opensMenu() const { return (style & TBSTYLE_DROPDOWN) != 0 || submenu != NOMENU; }
  bool enabled() const { return (state & TBSTATE_ENABLED) != 0; }
};
