#pragma once
// Turning raw input into window messages, internal to the window system.

#include "platform/window/input_event.h"
#include "platform/window/msg.h"

#include <optional>

// The message the event becomes now, or nullopt when no window takes it.
std::optional<MSG> routeInput(const InputEvent& event);
// What taking the event changes: the pointer position, the keys held, activation.
void takeInput(const InputEvent& event, const MSG& routed);
