#pragma once
// The run time's wide-character streams, as the list files use them. Files hold
// UTF-8 without a byte order mark and line feeds; reading also takes CR LF as LF.

#include "platform/crt/file.h"

#include <cstdint>

namespace crt {

// Wider than a UTF-16 unit, so that the end never stands for a character.
using wint_t = std::int32_t;
// Named apart from the C library's WEOF and EOF, which are macros.
inline constexpr wint_t wideEndOfFile = -1;
inline constexpr int endOfFile = -1;

// Modes: "r"; "a+" (read from the start, created empty if missing); "w" (see the .cpp:
// the old file stays whole until the new one is complete, and a link stays a link).
// Relative paths resolve in the data folder; `path` is UTF-8. nullptr when the file
// can't be opened. "r" and "a+" open only regular files up to largestReadableFile
// (file_problems.h), through links only where file_place.h trusts them; a file
// refused so, or one that is there but can't be opened, is refused by "w" too for the
// rest of the run. "w" saves where the file was found when it was read. What could
// not be done is reported as a FileProblem.
FILE* fopen(const char* path, const char* mode);
// 0, or endOfFile when a "w" stream could not be completed (the old file is then kept).
int fclose(FILE* stream);
// The next UTF-16 unit, or wideEndOfFile at the end or on a read error. A character beyond
// the first 65536 comes as two units; each byte that is no part of a well-formed UTF-8
// sequence as U+DC80 to U+DCFF, which fputwc writes back as that byte.
wint_t fgetwc(FILE* stream);
// Writes one UTF-16 unit; a pair becomes one character, a lone U+DC80 to U+DCFF the
// byte it stands for, any other lone half U+FFFD.
// `unit` back, or wideEndOfFile on error or on a stream not opened with "w".
wint_t fputwc(char16_t unit, FILE* stream);

}  // namespace crt
