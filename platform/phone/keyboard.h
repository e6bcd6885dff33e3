#pragma once
// Key injection: each event goes to the phone's shell (key_sink.h) and into the
// injected-key log (key_event_log.h).

#include "platform/base/types.h"

inline constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
inline constexpr DWORD KEYEVENTF_SILENT = 0x0004;

inline constexpr BYTE VK_TSOFT1 = 0x70;  // left soft key
inline constexpr BYTE VK_TSOFT2 = 0x71;  // right soft key
inline constexpr BYTE VK_TTALK = 0x72;
inline constexpr BYTE VK_TEND = 0x73;

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo);
