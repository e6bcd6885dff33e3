#pragma once
// Watches the phone state, waits out the delay after a call starts ringing and
// answers, rejects or leaves the call by the lists and the mode.

#include "platform/base/types.h"

#include <cstdint>

inline constexpr UINT WM_INCOMING_CALL_CHANGED = 10001;
inline constexpr UINT WM_TALKING_CHANGED = 10003;
inline constexpr int IDC_CALLER_NUMBER = 10200;

void registerPhoneNotifications();
void unregisterPhoneNotifications();
void refreshTalkingFlag();
void onIncomingCallChanged();
void runPendingCall();
std::uint64_t decideCall(std::uint64_t start);
