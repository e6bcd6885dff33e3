#pragma once
// Key injection: each event goes to the phone's shell (the key sink, below), and into the
// injected-key log (key_event_log.h) while a test keeps one.

#include "platform/base/types.h"

#include <functional>

inline constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
inline constexpr DWORD KEYEVENTF_SILENT = 0x0004;

inline constexpr BYTE VK_TSOFT1 = 0x70;  // left soft key
inline constexpr BYTE VK_TSOFT2 = 0x71;  // right soft key
inline constexpr BYTE VK_TTALK = 0x72;
inline constexpr BYTE VK_TEND = 0x73;

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo);

// Where injected keys go: the phone's shell installs itself here. With no sink
// installed, keys go nowhere (but into the log, when one is kept).
using KeySink = std::function<void(BYTE virtualKey, DWORD flags)>;

// Once it returns, the old sink is no longer called. The sink must not inject keys.
void setKeySink(KeySink sink);
