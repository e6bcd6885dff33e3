#pragma once
// Flags of menu items and of the calls that change them, with the platform's values.

#include "platform/base/types.h"

inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_POPUP = 0x0010;

inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;

// What CheckMenuItem, EnableMenuItem and GetMenuState answer for an item they do not find.
inline constexpr UINT MENU_ITEM_NOT_FOUND = 0xFFFFFFFF;
