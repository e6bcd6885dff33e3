#pragma once
// The "STATIC" class: a line of text or a picture.
//
// A picture static (SS_BITMAP) takes its bitmap from its title when created:
// a title of 0xFFFF followed by a resource number (as the dialog manager
// passes a template's numbered title), or a resource name, is loaded with
// LoadBitmapW from the window's instance. STM_SETIMAGE replaces it. The
// control takes the bitmap's size, as the platform does. Text statics keep
// their text as any window does; the style says how the screen lays it out.

#include "platform/base/types.h"

inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_BITMAP = 0x000E;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;

inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT STM_GETIMAGE = 0x0173;
inline constexpr WPARAM IMAGE_BITMAP = 0;

// The mark before a resource number in a title.
inline constexpr WCHAR TITLE_ORDINAL_MARK = 0xFFFF;

LRESULT staticControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
