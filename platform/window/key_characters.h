#pragma once
// The character a key gives on the phone's keypad when no shift is held, for
// TranslateMessage; 0 for a key without one.

#include "platform/base/types.h"

WCHAR characterOfKey(UINT virtualKey);
