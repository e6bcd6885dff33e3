#pragma once
// Where a phone back end reports what happens to its calls: one line per event,
// stamped with timeGetTime() of the moment the event was given to the phone.

#include "platform/base/types.h"

#include <functional>
#include <string>

using PhoneLogSink = std::function<void(DWORD time, const std::string& line)>;
