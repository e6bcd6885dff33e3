#pragma once
// The desktop keyboard as the phone's keys, while the screen has focus: one
// table from Qt's keys to the headless run's key names, so a key pressed here
// and `key NAME` in a script send the same raw events.

#include "device/session/key_strokes.h"

#include <QKeyEvent>

#include <optional>
#include <vector>

// nullopt for a key the phone has no use for.
std::optional<std::vector<KeyStroke>> keyStrokesFor(const QKeyEvent& event);
// The name `key NAME` would give the key, for the table's own keys; nullptr for others.
const char* keyNameFor(int key, Qt::KeyboardModifiers modifiers);
