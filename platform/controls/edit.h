#pragma once
// The "EDIT" class: single-line and multi-line text fields with a caret and a
// selection that typing, keys and taps move. Lines never wrap; a field
// scrolls to keep the caret in view. Characters are fixed cells (text_lines.h):
// text starts at the left edge (ES_CENTER: a line narrower than the field is
// centred) and a tap puts the caret at the nearest cell boundary.
//
// Typing (WM_CHAR) stops at the limit (DEFAULT_EDIT_LIMIT until EM_LIMITTEXT)
// and, with ES_NUMBER, takes digits only; WM_SETTEXT and EM_REPLACESEL may put
// in anything, WM_SETTEXT even past the limit. Changes the user makes, and
// EM_REPLACESEL, send EN_UPDATE then EN_CHANGE to the parent; WM_SETTEXT does
// too on a single-line field, as on the platform.

#include "platform/base/types.h"

inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

// wParam: DWORD* start or null; lParam: DWORD* end or null. Returns MAKELONG(start, end).
inline constexpr UINT EM_GETSEL = 0x00B0;
// wParam: start (-1: no selection); lParam: end (-1: the end of the text).
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_LINESCROLL = 0x00B6;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
// wParam: can undo (ignored); lParam: the text.
inline constexpr UINT EM_REPLACESEL = 0x00C2;
// wParam: the most characters typing may fill; 0 for no practical limit.
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;

inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
