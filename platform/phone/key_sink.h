#pragma once
// Where injected keys go: the phone's shell installs itself here. With no sink
// installed, keys are only logged.

#include "platform/base/types.h"

#include <functional>

using KeySink = std::function<void(BYTE virtualKey, DWORD flags)>;

// Once it returns, the old sink is no longer called. The sink must not inject keys.
void setKeySink(KeySink sink);
