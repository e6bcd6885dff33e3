#pragma once
// The publishing side of the phone's state values: what the phone itself calls.
// Each change posts the notifications registered on that value, from the calling
// thread, before the call returns.

#include "platform/base/types.h"

HRESULT RegistrySetDWORD(HKEY root, LPCWSTR key, LPCWSTR valueName, DWORD data);
HRESULT RegistrySetString(HKEY root, LPCWSTR key, LPCWSTR valueName, LPCWSTR data);
// E_FAIL when there was no such value.
HRESULT RegistryDeleteValue(HKEY root, LPCWSTR key, LPCWSTR valueName);
