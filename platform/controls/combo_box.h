#pragma once
// The "COMBOBOX" class as a drop-down list (CBS_DROPDOWNLIST; the other kinds
// behave the same): a face one item high showing the selected line, and a
// list that drops below it (above it when the screen ends first). The height
// the control is created with is the dropped height, face and list together;
// the control itself keeps only the face's.
//
// The dropped list is a "LISTBOX" popup window of its own, owned by the
// combo box's top-level window, shown above the other windows without
// taking activation, so that the screen shows it over everything. While it
// is down the combo box holds the pointer capture and hit-tests taps itself:
// a tap lifted on a line picks it, a tap on the face or anywhere else closes
// the list without a pick. F4 or Alt+Down (Alt+Up) opens and closes it; while
// it is down Up/Down move the highlight, Enter picks and Escape cancels.
// While it is closed Up/Down change the selection at once (CBN_SELCHANGE).
//
// Notifications: CBN_DROPDOWN before the list shows. Closing with a pick:
// CBN_SELCHANGE when the line differs from the one selected at the drop,
// CBN_SELENDOK, CBN_CLOSEUP. Closing without one (the selection goes back to
// what it was at the drop): CBN_SELENDCANCEL, CBN_CLOSEUP.

#include "platform/base/types.h"

inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;

inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
// wParam: TRUE drops the list, FALSE closes it without a pick.
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
// lParam: RECT* that receives the dropped list's place on the screen.
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_GETTOPINDEX = 0x015B;
// Ours: the list's LB_ADDITEMS (list_box.h).
inline constexpr UINT CB_ADDITEMS = 0x03F3;

inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr LRESULT CB_ERRSPACE = -2;

inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;
inline constexpr WORD CBN_SELENDCANCEL = 10;

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
