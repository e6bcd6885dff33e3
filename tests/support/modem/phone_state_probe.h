#pragma once
// The phone as the program sees it, for the back ends' tests: the published
// state values and the injected keys.

#include "platform/base/types.h"

#include <chrono>
#include <initializer_list>
#include <string>

DWORD phoneStatus();
std::u16string callerNumber();
// Waits up to `limit` until the bits of "Status" under `mask` are `wanted`; the
// default is far above a call's pace, for a loaded machine.
bool waitForStatus(DWORD mask, DWORD wanted, std::chrono::milliseconds limit = std::chrono::seconds(30));
// Each key pressed and released, as the responder injects them.
void pressKeys(std::initializer_list<BYTE> keys);
