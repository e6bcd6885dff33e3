#pragma once
// Script lines are UTF-8; the program's texts are UTF-16.

#include <string>
#include <string_view>

// A byte that starts no valid sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view bytes);
