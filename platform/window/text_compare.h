#pragma once
// Name comparisons of the window system: class names ignore ASCII case.

#include "platform/base/types.h"

#include <string>
#include <string_view>

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b);
// The name with ASCII letters in lower case: equal for names that compare equal.
std::u16string foldCase(std::u16string_view name);
