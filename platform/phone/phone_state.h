#pragma once
// Where the phone publishes its state, and what the bits of "Status" mean.

#include "platform/base/types.h"

inline constexpr WCHAR PHONE_STATE_KEY[] = u"System\\State\\Phone";
inline constexpr WCHAR PHONE_STATUS_VALUE[] = u"Status";
inline constexpr WCHAR PHONE_CALLER_NUMBER_VALUE[] = u"Incoming Caller Number";

inline constexpr DWORD PHONE_STATUS_INCOMING_CALL = 0x00010000;  // a call rings in
inline constexpr DWORD PHONE_STATUS_CALL_TALKING = 0x20000000;   // a call is in progress
