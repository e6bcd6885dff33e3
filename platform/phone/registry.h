#pragma once
// The phone's state values as the program reads them, and change notifications
// posted to a window. Values live in a small in-process store; the side that
// publishes them is at the end, with the names and bits of the phone's state.

#include "platform/base/types.h"

#include <cstdint>

inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002u});

enum REG_COMPARISONTYPE {
  REG_CT_ANYCHANGE = 0,
};

struct NOTIFICATIONCONDITION {
  REG_COMPARISONTYPE ctComparisonType;
  DWORD dwMask;
  union {
    DWORD dw;
    LPCWSTR psz;
  } TargetValue;
};

// E_FAIL when the value is missing or holds text.
HRESULT RegistryGetDWORD(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD* data);

// Copies at most bufferChars - 1 characters and a terminator. E_FAIL when the value
// is missing or holds a number, or when the buffer has no room for the terminator.
HRESULT RegistryGetString(HKEY root, LPCWSTR key, LPCWSTR valueName, LPWSTR buffer, UINT bufferChars);

// Posts `message` (wParam and lParam 0) to `window` each time the bits of the DWORD
// value under `condition->dwMask` change. A missing value or one holding text counts
// as 0. The post comes from the thread that changes the value. Only REG_CT_ANYCHANGE
// is supported; `userData` is accepted and not used.
HRESULT RegistryNotifyWindow(HKEY root, LPCWSTR key, LPCWSTR valueName, HWND window, UINT message, DWORD userData,
                             NOTIFICATIONCONDITION* condition, HREGNOTIFY* handle);

// After it returns no more messages are posted for `handle`. E_FAIL for a null or
// unknown handle.
HRESULT RegistryCloseNotification(HREGNOTIFY handle);

// The publishing side of the phone's state values: what the phone itself calls.
// Each change posts the notifications registered on that value, from the calling
// thread, before the call returns.
HRESULT RegistrySetDWORD(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD data);
HRESULT RegistrySetString(HKEY root, LPCWSTR key, LPCWSTR valueName, LPCWSTR data);
// E_FAIL when there was no such value.
HRESULT RegistryDeleteValue(HKEY root, LPCWSTR key, LPCWSTR valueName);

// Where the phone publishes its state, and what the bits of "Status" mean.
inline constexpr WCHAR PHONE_STATE_KEY[] = u"System\\State\\Phone";
inline constexpr WCHAR PHONE_STATUS_VALUE[] = u"Status";
inline constexpr WCHAR PHONE_CALLER_NUMBER_VALUE[] = u"Incoming Caller Number";

inline constexpr DWORD PHONE_STATUS_INCOMING_CALL = 0x00010000;  // a call rings in
inline constexpr DWORD PHONE_STATUS_CALL_TALKING = 0x20000000;   // a call is in progress
