#pragma once
// Every injected key event, in order, so tests can see what the program pressed.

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

std::vector<KeyEventRecord> keyEventLog();
void clearKeyEventLog();
