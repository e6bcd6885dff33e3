#pragma once
// The window classes whose windows are sent WM_DESCRIBE when a snapshot is
// built. The platform's controls are in from the start; other classes of the
// platform (the shell's bars, say) add themselves. Program's thread only.

#include <string_view>

void addDescribingClass(std::u16string_view className);
// Names compare without case, as class names do.
bool describesItself(std::u16string_view className);
