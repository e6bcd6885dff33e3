#pragma once
// The phone's log is UTF-8 text; the numbers it logs are UTF-16.

#include <string>

// A lone surrogate becomes U+FFFD.
std::string toUtf8(const std::u16string& text);
