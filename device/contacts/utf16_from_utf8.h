#pragma once

#include <string>
#include <string_view>

// The UTF-16 form of UTF-8 `bytes`; each byte that is not part of a well-formed
// sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view bytes);
