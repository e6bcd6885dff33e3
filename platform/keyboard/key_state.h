#pragma once

#include "platform/base/types.h"

// High bit set (the result is negative) while the key is down, as the platform reports it.
short GetKeyState(int virtualKey);
