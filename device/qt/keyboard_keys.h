#pragma once
// The desktop keyboard as the phone's keys, while the screen has focus: the
// desktop keys of the phone's key table (platform/base/phone_keys.h), so a key
// pressed here and `key NAME` in a script send the same raw events.

#include "device/session/key_strokes.h"

#include <QKeyEvent>

#include <optional>
#include <vector>

// nullopt for a key the phone has no use for.
std::optional<std::vector<KeyStroke>> keyStrokesFor(const QKeyEvent& event);
