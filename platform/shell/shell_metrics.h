#pragma once
// The shell's sizes in pixels. The top bar (title and tray icons) runs along
// the top of the screen, the menu bar along the bottom.

inline constexpr int TOP_BAR_HEIGHT = 26;
inline constexpr int MENU_BAR_HEIGHT = 26;
inline constexpr int TRAY_ICON_WIDTH = 26;   // tray icons stand at the top bar's right end
inline constexpr int CAPTION_OK_WIDTH = 36;  // the caption's OK button, at the very end

// Popup menus: one line per item, wide enough for the longest text plus the
// check mark column and the submenu arrow.
inline constexpr int MENU_ITEM_HEIGHT = 24;
inline constexpr int MENU_SEPARATOR_HEIGHT = 6;
inline constexpr int MENU_CHARACTER_WIDTH = 8;
inline constexpr int MENU_TEXT_MARGIN = 40;
inline constexpr int MENU_MINIMUM_WIDTH = 96;
