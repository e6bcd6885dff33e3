#pragma once
// Field values of the shell's menu bar resource. Each is written as one
// 16-bit word, and RCDATA takes no expressions, so combined styles have
// their own names.

#ifndef RC_INVOKED
#error "menu_bar_fields.h is for the resource script only"
#endif

#define I_IMAGENONE 0xFFFE  // -2: the button has no image
#define TBSTATE_ENABLED 0x0004
#define TBSTYLE_AUTOSIZE 0x0010
#define TBSTYLE_DROPDOWN_AUTOSIZE 0x0018  // drop-down (0x0008) and auto-size
#define NOMENU 0xFFFF
