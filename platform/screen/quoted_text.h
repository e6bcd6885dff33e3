#pragma once
// A UTF-16 text as one line of UTF-8 that reads as what it holds: backslash,
// quote, line feed, carriage return and tab escaped as \\ \" \n \r \t, other
// ASCII controls as \xNN, and what would show as something else or not at all
// (C1 controls, the line and paragraph separators, format characters such as
// the bidi overrides) as \u{XXXX}; a lone surrogate becomes U+FFFD.

#include <string>
#include <string_view>

std::string escaped(std::u16string_view text);
// The same in double quotes.
std::string quoted(std::u16string_view text);
// `text`, UTF-8 from outside, escaped alike; bytes that are not UTF-8 become U+FFFD.
std::string escapedUtf8(std::string_view text);
