#pragma once
// The window system's own message: asks a window to add its state to a snapshot.

#include "platform/base/types.h"

// lParam: a WindowSnapshot* whose common part is filled; the window adds its own
// fields and returns non-zero. DefWindowProcW returns 0 and adds nothing.
// Below WM_USER, so no program message collides with it.
//
// Only windows of classes that describe themselves get it (see
// describing_classes.h): the program's own procedures never see it, so
// building a snapshot adds nothing to what they count or do.
inline constexpr UINT WM_DESCRIBE = 0x03F0;
