#pragma once
// Draws one window of a snapshot and its children, in phone coordinates, each
// control class as the program uses it: static text and pictures, push
// buttons, edits, list boxes, drop-down combo boxes, dialogs and plain windows.

#include "platform/screen/window_snapshot.h"

#include <QPainter>

// `parentEnabled`: false inside a disabled window, whose controls look disabled too.
void paintWindow(QPainter& painter, const WindowSnapshot& window, bool parentEnabled = true);
