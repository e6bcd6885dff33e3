#pragma once
// Watches the phone state, waits out the delay after a call starts ringing and
// answers, rejects or leaves the call by the lists and the mode.

#include "platform/base/types.h"
#include "platform/phone/registry.h"

#include <cstdint>

inline constexpr UINT WM_INCOMING_CALL_CHANGED = 10001;
inline constexpr UINT WM_TALKING_CHANGED = 10003;

void registerPhoneNotifications();
void unregisterPhoneNotifications();
void refreshTalkingFlag();
void onIncomingCallChanged();
void runPendingCall();
std::uint64_t decideCall(std::uint64_t start);

// The caller's number is read into a buffer of this many characters, terminator included.
inline constexpr UINT CALLER_NUMBER_CHARS = 32;

// Reads "Status"; false when the phone does not say.
bool readPhoneStatus(DWORD& status);
