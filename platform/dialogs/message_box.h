#pragma once
// The message box: a modal dialog built in code with the text, the caption and
// its buttons. For the program's user-interface thread only.

#include "platform/base/types.h"

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;

// Icons are accepted and not shown.
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SETFOREGROUND = 0x00010000;
inline constexpr UINT MB_TOPMOST = 0x00040000;

// MB_OK answers IDOK (Enter, Escape and a close request too). MB_YESNO answers
// IDYES or IDNO; Escape and a close request answer IDNO, the answer that changes
// nothing. Line feeds in `text` break lines; a null caption shows "Error".
// With an owner, its top-level window is disabled while the box is open.
// 0 for another button set or when the box can't be made.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
