#pragma once

#include "platform/base/types.h"
#include "platform/phone/phone_state.h"

// The caller's number is read into a buffer of this many characters, terminator included.
inline constexpr UINT CALLER_NUMBER_CHARS = 32;

// Reads "Status"; false when the phone does not say.
bool readPhoneStatus(DWORD& status);

// The two bits the responder watches, taken from the upper half of "Status".
inline bool isRinging(DWORD status) { return ((status >> 16) & (PHONE_STATUS_INCOMING_CALL >> 16)) != 0; }
inline bool isTalkingStatus(DWORD status) { return ((status >> 16) & (PHONE_STATUS_CALL_TALKING >> 16)) != 0; }
