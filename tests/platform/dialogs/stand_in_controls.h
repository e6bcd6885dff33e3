#pragma once
// Minimal STATIC, BUTTON and EDIT classes for the dialog manager's tests, so
// that they show the dialog manager's faults and not the controls'. Each
// answers WM_GETDLGCODE as the real control does; a button reports its click
// (pointer release or Space) to its parent with WM_COMMAND BN_CLICKED. Each
// keeps the font WM_SETFONT gives it.

inline constexpr unsigned long STAND_IN_DEFPUSHBUTTON = 0x0001;
inline constexpr unsigned long STAND_IN_MULTILINE = 0x0004;
inline constexpr unsigned long STAND_IN_WANTRETURN = 0x1000;

void registerStandInControls();
