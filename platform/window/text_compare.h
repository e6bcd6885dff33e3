#pragma once
// Name comparisons of the window system: class names ignore ASCII case.

#include "platform/base/types.h"

#include <string_view>

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b);
