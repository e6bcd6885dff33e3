#pragma once
// Reading and writing a list file one line at a time, through the run time's
// wide-character streams.

#include "platform/crt/wide_stdio.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t maxLineLength = 512;

// Opens `path` (relative to the data folder); nullptr when it doesn't fit the
// run time's 260-byte path, can't be converted, or can't be opened.
crt::FILE* openListFile(const std::u16string& path, const char* mode);
// Reads the next line into `line`, its line feed consumed and not kept; false at the
// end of the file (or a read error, or a null `file`) before any character.
bool readListLine(crt::FILE* file, std::u16string& line);
// Writes `text` and a line feed.
void writeListLine(crt::FILE* file, const std::u16string& text);
// True when the line of `text` reads back as `text`: it holds no line feed, and does
// not end in a carriage return, which the reader takes for half of a CR LF.
bool fitsListLine(std::u16string_view text);

// A list's two files are its path prefix followed directly by one of these.
inline constexpr char16_t dataFileSuffix[] = u"data.txt";
inline constexpr char16_t delayFileSuffix[] = u"delay.txt";

// What the delay file holds for `delayMs` ahead of its line feed: its decimal form,
// "1" for 0 (0 in the file means no stored delay).
std::u16string delayText(std::int32_t delayMs);
