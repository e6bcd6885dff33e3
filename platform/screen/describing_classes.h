#pragma once
// The window classes whose windows are sent WM_DESCRIBE when a snapshot is
// built: the platform's controls and the dialog class, which tells the
// background its procedure chose. The shell describes its own bars apart.

#include "platform/base/types.h"

#include <string_view>

// Names compare without case, as class names do.
bool describesItself(std::u16string_view className);

// The window system's own message: asks a window to add its state to a snapshot.
// lParam: a WindowSnapshot* whose common part is filled; the window adds its own
// fields and returns non-zero. DefWindowProcW returns 0 and adds nothing.
// Below WM_USER, so no program message collides with it.
//
// Only windows of classes that describe themselves get it (above): the
// program's own procedures never see it, so
// building a snapshot adds nothing to what they count or do.
inline constexpr UINT WM_DESCRIBE = 0x03F0;
