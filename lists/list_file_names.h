#pragma once

// A list's two files are its path prefix followed directly by one of these.
inline constexpr char16_t dataFileSuffix[] = u"data.txt";
inline constexpr char16_t delayFileSuffix[] = u"delay.txt";
