#pragma once
// Style bits the resource script names. The code takes its styles from the
// platform layer, whose names these would clash with, so only the script
// includes this header.

#ifndef RC_INVOKED
#error "window_styles.h is for the resource script only"
#endif

#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_TABSTOP 0x00010000

#define WS_EX_STATICEDGE 0x00020000
#define WS_EX_CAPTIONOKBTN 0x80000000

#define DS_FIXEDSYS 0x0008
#define DS_SETFONT 0x0040
#define DS_CENTER 0x0800

#define ES_CENTER 0x0001
#define ES_MULTILINE 0x0004
#define ES_AUTOVSCROLL 0x0040
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800
#define ES_NUMBER 0x2000

#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_NOINTEGRALHEIGHT 0x0100

#define CBS_DROPDOWNLIST 0x0003
#define CBS_SORT 0x0100

#define SS_LEFT 0x0000
#define SS_LEFTNOWORDWRAP 0x000C
#define SS_BITMAP 0x000E
#define SS_NOPREFIX 0x0080
