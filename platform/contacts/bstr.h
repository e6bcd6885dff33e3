#pragma once
// The component model's text: UTF-16 code units that know their length, ended
// by a zero. Whoever receives one frees it with SysFreeString.

#include "platform/base/types.h"

using BSTR = WCHAR*;

// A copy of the zero-ended `text`; null for a null text or when memory runs out.
BSTR SysAllocString(LPCWSTR text);
// A copy of the first `length` code units of `text`.
BSTR SysAllocStringLen(LPCWSTR text, UINT length);
// Does nothing for null.
void SysFreeString(BSTR text);
// The length in code units; 0 for null.
UINT SysStringLen(BSTR text);
