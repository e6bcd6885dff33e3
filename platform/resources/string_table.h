#pragma once
// Strings of a module's string tables (blocks of 16 strings: string id sits in
// block id / 16 + 1 at position id % 16).

#include "platform/base/types.h"

// Copies at most bufferChars - 1 units of string `id` and a terminator into
// `buffer`; returns the units copied, 0 for a missing string. With bufferChars 0,
// stores a read-only pointer to the string (not terminated) through `buffer`,
// taken as an LPCWSTR*, and returns the string's full length.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferChars);
