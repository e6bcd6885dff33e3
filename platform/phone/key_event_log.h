#pragma once
// The injected key events, in order, so tests can see what the program pressed.
// Kept only while a test asks for it: a resident program injects keys for
// months, and no one there reads them back.

#include "platform/base/types.h"

#include <vector>

struct KeyEventRecord {
  BYTE virtualKey;
  BYTE scanCode;
  DWORD flags;
  ULONG_PTR extraInfo;
  DWORD time;  // timeGetTime() when injected
  bool operator==(const KeyEventRecord&) const = default;
};

// Empties the log and keeps every event injected from now on.
void startKeyEventLog();
// Keeps none from now on, and empties the log.
void stopKeyEventLog();
std::vector<KeyEventRecord> keyEventLog();
