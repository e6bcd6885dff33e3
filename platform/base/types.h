#pragma once
// The scalar and handle types of the phone's system interface, as the program
// uses them. Texts are UTF-16: a wchar_t is 32 bits on Linux, so WCHAR is char16_t.

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using HRESULT = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;

using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// Each handle is a pointer to its own incomplete type, so handles of different
// kinds don't convert into each other.
#define TERVALO_DECLARE_HANDLE(name) \
  struct name##Object;               \
  using name = name##Object*  // NOLINT(bugprone-macro-parentheses): a name being declared takes no parentheses

TERVALO_DECLARE_HANDLE(HWND);
TERVALO_DECLARE_HANDLE(HINSTANCE);
TERVALO_DECLARE_HANDLE(HMENU);
TERVALO_DECLARE_HANDLE(HICON);
TERVALO_DECLARE_HANDLE(HBITMAP);
TERVALO_DECLARE_HANDLE(HBRUSH);
TERVALO_DECLARE_HANDLE(HFONT);
TERVALO_DECLARE_HANDLE(HDC);
TERVALO_DECLARE_HANDLE(HRSRC);
TERVALO_DECLARE_HANDLE(HGLOBAL);
TERVALO_DECLARE_HANDLE(HACCEL);
TERVALO_DECLARE_HANDLE(HKEY);
TERVALO_DECLARE_HANDLE(HREGNOTIFY);

#undef TERVALO_DECLARE_HANDLE

// Any drawing object: brushes and fonts convert to it and back, as on the platform.
using HGDIOBJ = void*;
// A kernel object to wait on.
using HANDLE = void*;

inline constexpr WORD LOWORD(WPARAM value) { return static_cast<WORD>(value & 0xFFFF); }
inline constexpr WORD HIWORD(WPARAM value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD{low} | (DWORD{high} << 16); }
inline LPCWSTR MAKEINTRESOURCEW(WORD id) { return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCWSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }
