#pragma once

#include "platform/base/types.h"
#include "platform/phone/phone_state.h"

// The caller's number is read into a buffer of this many characters, terminator included.
inline constexpr UINT CALLER_NUMBER_CHARS = 32;

// Reads "Status"; false when the phone does not say.
bool readPhoneStatus(DWORD& status);
