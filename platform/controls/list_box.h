#pragma once
// The "LISTBOX" class: a list of lines with one selected, picked by taps and
// the arrow keys, scrolled one item height (the font's line height) at a
// time; the selection is kept in view. LBS_SORT keeps lines in the order of
// list_items.h, a new line after the equal ones already there. With
// LBS_NOTIFY a change by the user sends LBN_SELCHANGE, and a second tap on
// the same line within DOUBLE_TAP_TIME LBN_DBLCLK.

#include "platform/base/types.h"
#include "platform/controls/list_items.h"

inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
// lParam: a client point; returns MAKELONG(nearest item, 1 when outside every item).
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
// Ours, for filling a box with many lines: lParam points to the ListItems to
// add, each line with its item data. They go where LB_ADDSTRING and
// LB_SETITEMDATA would put them one after the other, but in n log n where
// line by line a sorted box of n lines takes n * n. Returns the box's count.
inline constexpr UINT LB_ADDITEMS = 0x03F2;

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

inline constexpr DWORD DOUBLE_TAP_TIME = 500;  // milliseconds

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
