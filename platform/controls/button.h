#pragma once
// The "BUTTON" class: push buttons and the default push button. A tap (down
// and up inside), Space on the focused button (down, then up) or BM_CLICK
// sends WM_COMMAND BN_CLICKED to the parent.

#include "platform/base/types.h"

inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_TYPEMASK = 0x000F;

inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
// wParam: the new button style (its type bits are kept); lParam: redraw.
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;

// BM_GETSTATE bits.
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;

inline constexpr WORD BN_CLICKED = 0;

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
