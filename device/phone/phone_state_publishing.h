#pragma once
// Writes the phone's state values, "Status" and "Incoming Caller Number", for the
// program to read. The number goes up before the ringing bit and comes down after
// it, so whoever the bit's notification wakes reads the number of the call that rings.

#include "platform/base/types.h"

#include <optional>
#include <string>

// `ringing` holds the ringing caller's number (empty for a withheld one).
void publishPhoneState(const std::optional<std::u16string>& ringing, bool inProgress);
