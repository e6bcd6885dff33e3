#pragma once
// A snapshot as stable UTF-8 text for tests and the headless run: one line per
// window, control, tray icon and menu item, children indented by two blanks
// under their parent. No handles or addresses, so equal screens read the same.
//
//   screen 480x640 title "Tervalo"
//   tray 1 (418,0 26x26)
//   ok (444,0 36x26)
//   window TERVALO #0 (0,26 480x564) style 0x10000000 visible "Tervalo"
//     EDIT #1001 (10,40 200x20) style 0x50010080 visible focus "12" caret 2
//   menubar (0,590 480x50)
//     item 40001 (0,590 240x50) "Menu" popup
//   menu (240,400 240x190)
//     item 32790 (240,400 240x30) "Auto response" checked
//     separator
//
// The ok line is the top bar's button for the foreground window's caption
// OK, while there is one (" pressed" while held).
// Flags: visible or hidden, then disabled, focus, minimized when so; control
// fields only when set: items "..." ..., selected N, top N, caret N,
// selection A-B, pressed, default, dropped, bitmap N, color #RRGGBB, background #RRGGBB.

#include "platform/screen/screen_snapshot.h"

#include <string>

std::string renderSnapshot(const ScreenSnapshot& snapshot);
